#include <cmath>

#include "platform/Random.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/TmOwnFstTchSt.h"
#include "sim/teams/states/TmWaitSrvcSt.h"
#include "tests/sim/teams/RallyFixture.h"

namespace {

class TeamAiTest : public RallyFixture {};

TEST_F(TeamAiTest, RandomTargetsEndAfterSixtyFourDrawsWithTheFarthestPoint)
{
    MakeTeams();
    Team& attackers = *teams[0];  // left end: the targets lie at x > 0
    // Opponents near the centres of the two squares of the short band cover all of it.
    teams[1]->PlayerByOrder(0)->Position().Set(20.0f, 0.0f, -20.0f);
    teams[1]->PlayerByOrder(1)->Position().Set(20.0f, 0.0f, 20.0f);
    SeedRandom(9);
    for (int i = 0; i < 20; ++i) {
        Vec3 out;
        attackers.RandomTargetPoint(1, out);
        EXPECT_GE(out.x, 0.0f);
        EXPECT_LE(out.x, 40.0f);
        EXPECT_LE(std::fabs(out.z), 40.0f);
        // No point of the band is 30 away from both, so the best of the draws is taken:
        // in a corner or the middle line, well away from either opponent.
        const float d0 = std::hypot(out.x - 20.0f, out.z + 20.0f);
        const float d1 = std::hypot(out.x - 20.0f, out.z - 20.0f);
        EXPECT_GT(std::fmin(d0, d1), 15.0f);
    }
}

TEST_F(TeamAiTest, DeepPlansAreStraightShots)
{
    MakeTeams();
    SeedRandom(3);
    for (int i = 0; i < 20; ++i) {
        Vec3 out;
        EXPECT_EQ(teams[1]->RandomTargetPoint(0, out), 0);
        EXPECT_LE(out.x, -40.0f);  // the right team aims into x < 0, 40 to 80 from the net
    }
}

TEST_F(TeamAiTest, PlanningUsesTheWholeNumberQuotient)
{
    MakeTeams();
    Team& t = *teams[0];
    SeedRandom(21);
    int planned = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        t.attacksLaunched = 3;
        t.attacksPlanned = 1;  // quotient 0, below any ratio: only a draw of 1 plans
        planned += t.ShouldPlanShot() ? 1 : 0;
    }
    EXPECT_GT(planned, draws / 3);
    EXPECT_LT(planned, 2 * draws / 3);
    t.attacksLaunched = 0;
    t.attacksPlanned = 0;
    for (int i = 0; i < 50; ++i)
        t.ShouldPlanShot();  // none launched: no division
    EXPECT_GT(t.attacksPlanned, 0);
}

TEST_F(TeamAiTest, AFaultyComputerServeMeetsTheNetBelowTheTape)
{
    MakeTeams();
    Team& server = *teams[1];
    server.SetServing(1);
    teams[0]->SetServing(0);
    for (PlayerInfo& p : server.Info().players) {
        p.attack = 50;
        p.stamina = p.morale = 100;
    }
    SetState(server, kTmWaitServe, kTmDisp);
    auto* wait = static_cast<TmWaitSrvcSt*>(server.StateById(kTmWaitServe));
    ball.position.Set(85.0f, 28.0f, 0.0f);
    SeedRandom(17);
    for (int i = 0; i < 40; ++i) {
        server.PlayerByOrder(0)->current.Reset(CmdNone);
        wait->serveDelay = -1.0f;
        wait->Execute(kStep);
    }
    int faults = 0;
    ASSERT_FALSE(ball.hits.empty());
    for (const ScriptedBall::Hit& h : ball.hits) {
        EXPECT_EQ(h.kind, kRallyHitOverNet);
        EXPECT_TRUE(h.param1 >= 21.5f || h.param1 < 21.0f) << h.param1;
        if (h.param1 < 21.0f) {
            ++faults;
            EXPECT_LT(h.target.x, 0.0f);
        }
    }
    EXPECT_GT(faults, 0);
}

TEST_F(TeamAiTest, OpponentLayouts)
{
    MakeTeams();
    Team& us = *teams[0];  // side -1: the opponents' "side sign x z" is -z
    Player* o0 = teams[1]->PlayerByOrder(0);
    Player* o1 = teams[1]->PlayerByOrder(1);
    struct Case { float x0, z0, x1, z1; int layout; };
    const Case cases[] = {
        {60, -10, 60, 10, 0}, {20, -10, 30, 10, 1}, {20, 10, 60, 20, 2}, {20, -10, 60, -20, 3}, {20, -10, 60, 20, 4},
    };
    for (const Case& c : cases) {
        o0->Position().Set(c.x0, 0, c.z0);
        o1->Position().Set(c.x1, 0, c.z1);
        EXPECT_EQ(us.ReadOpponentLayout(), c.layout);
    }
}

TEST_F(TeamAiTest, FormationRolesAndBlockSpots)
{
    MakeTeams();
    Team& t = *teams[1];
    Formation& f = t.GetFormation();
    f.AssignRoles(false, kNoSlot);
    EXPECT_EQ(t.activePosition, kNoSlot);
    EXPECT_EQ(f.rolePair[0], 0);
    EXPECT_EQ(f.rolePair[1], 1);
    f.AssignRoles(true, 1);
    EXPECT_EQ(t.activePosition, 1);
    EXPECT_EQ(f.rolePair[0], 0);
    EXPECT_EQ(f.rolePair[1], kNoSlot);
    EXPECT_FLOAT_EQ(t.RoleTarget(1).x, 7.0f);
    f.BlockPosition(37.0f, 3);
    EXPECT_FLOAT_EQ(t.RoleTarget(1).z, 38.0f);
    f.BlockPosition(0.0f, 3);
    EXPECT_FLOAT_EQ(t.RoleTarget(1).z, -3.0f);
    // Nobody near the landing point: no receiver.
    t.PlayerByIndex(0)->Position().Set(1000, 0, 1000);
    t.PlayerByIndex(1)->Position().Set(-1000, 0, 1000);
    EXPECT_EQ(f.NearestToLanding(0, 0), kNoSlot);
}

TEST_F(TeamAiTest, ADeepBallLandingShortDrawsTheDuePlayerToTheNet)
{
    MakeTeams();
    Team& t = *teams[0];
    const float s = static_cast<float>(t.GetSideSign());
    t.PlayerByOrder(0)->Position().Set(s * 30.0f, 0, 5);
    t.PlayerByOrder(1)->Position().Set(s * 60.0f, 0, -20);
    t.activePosition = 0;
    ball.position = {s * 60.0f, 30, 0};  // on this side, far from the net
    ball.landing = {s * 30.0f, 0, 10};   // short, and within 20 of the due player in z
    SetState(t, kTmOwnFirstTouch);
    auto* state = static_cast<TmOwnFstTchSt*>(t.StateById(kTmOwnFirstTouch));
    state->Execute(kStep);
    EXPECT_EQ(state->newDue, 0);
    EXPECT_EQ(t.activePosition, kNoSlot);
    EXPECT_FLOAT_EQ(t.RoleTarget(0).x, s * 10.0f);
}

TEST_F(TeamAiTest, ASetIsPendingForTheAttackerOnlyWhileTheSetterHasAHitGiven)
{
    MakeTeams();
    Team& t = *teams[0];
    t.secondTouchSlot = 1;
    Player& attacker = *t.PlayerByIndex(0);
    Player& setter = *t.PlayerByIndex(1);
    Ball played;
    g_Ball = &played;
    const AthleteWorld& world = GetAthleteWorld();
    struct Case {
        int state;
        bool hitGiven;
        bool pending;
    } cases[] = {
        {kTmOwnSecondTouch, true, true},
        {kTmOwnSecondTouch, false, false},
        {kTmOwnThirdTouch, true, false},  // the hit given is then the attacker's own
        {kTmOwnFirstTouch, true, false},
    };
    for (const Case& c : cases) {
        SetState(t, c.state);
        played.hitKind = c.hitGiven ? HitShot : HitNone;
        EXPECT_EQ(world.TeammateHitPending(attacker), c.pending) << c.state << " " << c.hitGiven;
        EXPECT_FALSE(world.TeammateHitPending(setter)) << c.state;
    }
    g_Ball = nullptr;
}

}  // namespace
