#include <unistd.h>

#include <memory>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/MatchAthleteWorld.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/TeamRallyState.h"
#include "tests/sim/teams/RallyFixture.h"

namespace {

// The athletes' world with a ball that comes down at a set point in one second.
class PredictingWorld : public MatchAthleteWorld {
public:
    bool Predict(int, float value, Vec3* point, float* time) const override
    {
        if (point) point->Set(ballPoint.x, value, ballPoint.z);
        if (time) *time = 1.0f;
        return true;
    }
    Vec3 ballPoint{-20.0f, 0.0f, 0.0f};
};

// A human team (team 0, pad record 0) on the installed clips against a computer team.
class HumanControlTest : public RallyFixture {
protected:
    void SetUp() override
    {
        RallyFixture::SetUp();
        LoadPlayBank();
        SetAthleteWorld(&world);
        SeedRandom(5);
        MakeTeams(0, -1);
        for (Team* t : teams)
            for (int slot = 0; slot < 2; ++slot) {
                Player* p = t->PlayerByIndex(slot);
                p->animator.bank = bank.get();
                PlayerInfo& info = t->Info().players[slot];
                info.height = 190;
                info.attack = info.defence = info.physique = 70;
                info.stamina = info.morale = 90;
            }
        human = teams[0];
    }

    void TearDown() override
    {
        RallyFixture::TearDown();
        SetAthleteWorld(nullptr);
    }

    // One fixed step of the human team's state and athletes, input read at its start.
    void HumanStep(int state)
    {
        human->Control().TakeInputSnapshot();
        human->Hud().Update(kStep);
        human->StateById(state) ? static_cast<TeamRallyState*>(human->StateById(state))->Execute(kStep) : void();
        for (int slot = 0; slot < 2; ++slot)
            human->PlayerByIndex(slot)->Update(kStep);
    }

    void Press(int button, bool down) { g_Controllers[0].button[button] = down ? 0x80 : 0; }

    PredictingWorld world;
    Team* human = nullptr;
};

TEST_F(HumanControlTest, AServeWithThePowerMeter)
{
    human->SetServing(1);
    teams[1]->SetServing(0);
    SetState(*human, kTmWaitServe, kTmDisp);
    Player* server = human->PlayerByOrder(0);
    server->Position().Set(-100.0f, 0.0f, 0.0f);
    human->StateById(kTmWaitServe)->Enter();
    ASSERT_EQ(human->Control().GetMode(human->GetHumanSlot()), kModeServe);

    // A press held over several steps is one press: one toss.
    Press(0, true);
    for (int i = 0; i < 3; ++i)
        HumanStep(kTmWaitServe);
    Press(0, false);
    ASSERT_EQ(ball.hits.size(), 1u);
    EXPECT_EQ(ball.hits[0].kind, kRallyHitOverNet);
    EXPECT_FLOAT_EQ(ball.hits[0].param1, 16.0f);
    EXPECT_FLOAT_EQ(ball.hits[0].param2, 0.75f);
    EXPECT_FLOAT_EQ(ball.hits[0].target.x, 40.0f);  // the middle of the far half
    EXPECT_TRUE(human->Hud().IsCharging());
    const AnimationClip* clip = server->current.GetAnimation();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->slot == 27 || clip->slot == 28);

    // Button 1 does not strike a button-0 toss.
    HumanStep(kTmWaitServe);
    Press(1, true);
    HumanStep(kTmWaitServe);
    Press(1, false);
    EXPECT_EQ(ball.hits.size(), 1u);

    // Strike at the top of the sweep.
    while (human->Hud().PowerFraction() < 0.49f)
        HumanStep(kTmWaitServe);
    Press(0, true);
    HumanStep(kTmWaitServe);
    Press(0, false);
    ASSERT_EQ(ball.hits.size(), 2u);
    const ScriptedBall::Hit& serve = ball.hits[1];
    EXPECT_EQ(serve.kind, kRallyHitOverNet);
    EXPECT_GE(serve.param1, 21.5f);  // a crossing height over the tape
    EXPECT_GT(serve.target.x, 20.0f);  // never the two rows nearest the net
    EXPECT_FALSE(human->Control().IsStarted(human->GetHumanSlot()));
}

TEST_F(HumanControlTest, AttackAndDinkFromTheMeter)
{
    Player* attacker = human->PlayerByIndex(0);
    attacker->Position().Set(-8.0f, 0.0f, 0.0f);
    SetState(*human, kTmOwnThirdTouch, kTmOwnSecondTouch);
    TeamControl& control = human->Control();
    control.StartAction(human->GetHumanSlot(), kModeAttack, attacker);
    human->Hud().StartPowerCharge(1.0f);
    for (int i = 0; i < 20; ++i)
        HumanStep(kTmOwnThirdTouch);
    EXPECT_TRUE(ball.hits.empty());  // no automatic strike with the option off
    Press(0, true);
    HumanStep(kTmOwnThirdTouch);
    Press(0, false);
    ASSERT_EQ(ball.hits.size(), 1u);
    EXPECT_EQ(ball.hits[0].kind, kRallyHitShot);
    EXPECT_EQ(ball.hits[0].param1, 0.0f);   // the attack shot
    EXPECT_GT(ball.hits[0].target.x, 0.0f);  // into the far half

    control.StartAction(human->GetHumanSlot(), kModeAttack, attacker);
    human->Hud().StartPowerCharge(1.0f);
    HumanStep(kTmOwnThirdTouch);
    Press(1, true);
    HumanStep(kTmOwnThirdTouch);
    Press(1, false);
    ASSERT_EQ(ball.hits.size(), 2u);
    EXPECT_EQ(ball.hits[1].param1, 4.0f);  // the dink
    EXPECT_EQ(human->attackPlanned, 1);
}

TEST_F(HumanControlTest, ABlockJumpOnlyAtTheNet)
{
    Player* blocker = human->PlayerByIndex(1);
    Player* attacker = teams[1]->PlayerByIndex(0);
    teams[1]->formation.thirdTouchSlot = 0;
    attacker->Position().Set(8.0f, 0.0f, 5.0f);
    SetState(*human, kTmOppThirdTouch, kTmOppSecondTouch);
    human->activePosition = static_cast<int8_t>(human->OrderPosition(1));
    TeamControl& control = human->Control();

    blocker->Position().Set(-12.0f, 0.0f, 5.0f);
    control.StartAction(human->GetHumanSlot(), kModeBlock, blocker);
    Press(0, true);
    HumanStep(kTmOppThirdTouch);
    Press(0, false);
    EXPECT_FALSE(human->IsBlockDecided());

    blocker->Position().Set(-7.0f, 0.0f, 5.0f);
    HumanStep(kTmOppThirdTouch);
    Press(0, true);
    HumanStep(kTmOppThirdTouch);
    Press(0, false);
    EXPECT_TRUE(human->IsBlockDecided());
    EXPECT_TRUE(blocker->pending.kind == CmdBlock || blocker->current.kind == CmdBlock ||
                blocker->current.kind == CmdStriking);
}

// The partner's step aside reads the role pair; with no roles it must not reach the
// serve order (which PlayerByOrder answers for 2).
TEST_F(HumanControlTest, ACentredStickWithoutRolesMovesNoPartner)
{
    Player* blocker = human->PlayerByIndex(1);
    Player* partner = human->PlayerByIndex(0);
    SetState(*human, kTmOppThirdTouch, kTmOppSecondTouch);
    human->activePosition = static_cast<int8_t>(human->OrderPosition(1));
    human->SetServeOrder(0, partner);
    human->formation.roles[0] = human->formation.roles[1] = kNoSlot;
    human->formation.rolePair[0] = human->formation.rolePair[1] = kNoSlot;
    blocker->Position().Set(-7.0f, 0.0f, 5.0f);
    partner->Position().Set(-30.0f, 0.0f, 8.0f);
    TeamControl& control = human->Control();
    const int slot = human->GetHumanSlot();
    control.StartAction(slot, kModeBlock, blocker);
    control.lastStick[slot] = kStickPlusZ;  // the stick comes back to the centre
    HumanStep(kTmOppThirdTouch);
    EXPECT_NE(partner->pending.kind, CmdMove);
    EXPECT_NE(partner->current.kind, CmdMove);
}

// A set to a diving attacker is never quick, whatever the setter plays.
TEST_F(HumanControlTest, NoQuickSetToADivingAttacker)
{
    g_GameOptions.autoSet = 1;
    Player* setter = human->PlayerByIndex(0);
    Player* attacker = human->PlayerByIndex(1);
    for (const bool diving : {false, true}) {
        SetState(*human, kTmOwnSecondTouch, kTmOwnFirstTouch);
        setter->Position().Set(-20.0f, 0.0f, 0.0f);
        attacker->Position().Set(-15.0f, 0.0f, 10.0f);
        human->formation.firstTouchSlot = 1;
        human->quickSet = 7;  // whatever the set decides overwrites it
        TeamControl& control = human->Control();
        control.StartAction(human->GetHumanSlot(), kModeSet, setter);
        setter->animator.current.Reset();
        attacker->animator.current.Reset();
        if (diving) attacker->animator.current.Start(bank->GetClip(kSlotDiveAhead), 0.0f, Facing{});
        Press(0, true);
        human->Control().TakeInputSnapshot();
        static_cast<TeamRallyState*>(human->StateById(kTmOwnSecondTouch))->Execute(kStep);
        Press(0, false);
        human->Control().TakeInputSnapshot();
        EXPECT_EQ(human->quickSet, diving ? 0 : 1) << diving;
    }
    g_GameOptions.autoSet = 0;
}

TEST_F(HumanControlTest, BindingAndDroppedDevices)
{
    TeamControl c;
    Team& t = *teams[1];
    EXPECT_EQ(c.BindControllers(&t, -1, -1), 0);
    EXPECT_TRUE(c.IsAllCpu());
    EXPECT_EQ(c.BindControllers(&t, -1, 3), 1);
    EXPECT_FALSE(c.HasDevice(0));
    EXPECT_TRUE(c.HasDevice(1));
    EXPECT_EQ(c.BindControllers(&t, 2, 3), 0);
    EXPECT_EQ(c.BindControllers(&t, -2, -1), 0);
    EXPECT_FALSE(c.HasDevice(0));
    EXPECT_FALSE(c.IsAllCpu());
    // A code outside the controller records is no device here.
    EXPECT_EQ(c.BindControllers(&t, 99, -1), 0);
    EXPECT_FALSE(c.HasDevice(0));
    c.BindControllers(&t, 2, 3);
    c.DropDevice(2);
    EXPECT_FALSE(c.HasDevice(0));
    EXPECT_FALSE(c.IsAllCpu());
    c.DropDevice(3);
    EXPECT_TRUE(c.IsAllCpu());
}

}  // namespace

namespace {

TEST(TeamControlInputTest, PressesAreEdgesBetweenSteps)
{
    for (ControllerState& c : g_Controllers)
        ClearControllerState(c);
    TeamControl c;
    c.BindControllers(nullptr, 4, -1);
    ControllerState& pad = g_Controllers[4];
    pad.buttonHoldTime[0] = 1.0f;
    c.TakeInputSnapshot();
    c.KeepInputCopy(0);
    // Down and up again between two steps: one press.
    pad.buttonHoldTime[0] = 0.004f;
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 1);
    c.KeepInputCopy(0);
    pad.buttonHoldTime[0] = 0.02f;
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 0);
    // Held down: a press in the first step only.
    pad.button[0] = 0x80;
    pad.buttonHoldTime[0] = 0.0f;
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 1);
    c.KeepInputCopy(0);
    pad.buttonHoldTime[0] = 0.5f;
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 0);
    // Held through a reset: no fresh press afterwards.
    c.Reset();
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 0);
    ClearControllerState(pad);
}

// A press and release made while the slot was idle is over once the slot is armed.
TEST(TeamControlInputTest, APressWhileIdleIsForgottenWhenArmed)
{
    for (ControllerState& c : g_Controllers) ClearControllerState(c);
    TeamControl c;
    c.BindControllers(nullptr, 4, -1);
    ControllerState& pad = g_Controllers[4];
    pad.buttonHoldTime[0] = 1.0f;
    c.TakeInputSnapshot();
    c.KeepInputCopy(0);  // the slot's last step
    pad.button[0] = 0x80;
    pad.buttonHoldTime[0] = 0.0f;
    c.TakeInputSnapshot();
    pad.button[0] = 0;
    pad.buttonHoldTime[0] = 0.05f;
    c.TakeInputSnapshot();
    c.StartAction(0, kModeReception, nullptr);
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 0);
    pad.button[0] = 0x80;
    pad.buttonHoldTime[0] = 0.0f;
    c.TakeInputSnapshot();
    EXPECT_EQ(c.ButtonPressed(0, 0, nullptr), 1);  // a fresh press counts
    ClearControllerState(pad);
}

}  // namespace
