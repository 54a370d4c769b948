#include <cmath>
#include <string>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/drills/DrillCycle.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/teams/StickBits.h"
#include "tests/sim/drills/DrillCourt.h"
#include "tests/sim/drills/SavedProgress.h"

namespace {

class DrillRun : public DrillCourt {
protected:
    void SetUp() override
    {
        DrillCourt::SetUp();
        g_GameOptions.difficult = 4;  // every effective skill 100: the pads decide the outcome
    }

    // A run of ten judged attempts with at least the successes given. A perfect run
    // grants the suit and the drill's bit, saved at once, plays the new-suit scene and
    // ends on the update after it; any other run simply ends.
    void ExpectRun(const char* tutorial, uint8_t bit, int leastSuccesses)
    {
        ASSERT_EQ(host.results.size(), 10u);
        int points = 0;
        for (int32_t r : host.results) points += r == kDrillPoint;
        EXPECT_EQ(Counters().successes, points);
        EXPECT_GE(points, leastSuccesses);
        EXPECT_EQ(Counters().attemptsLeft, 0);
        EXPECT_EQ(host.fades, 9);
        uint8_t suit = 0, tutorials = 0;
        SavedProgress(suit, tutorials);
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"gameopt.ini"});  // written atomically
        if (points < 10) {
            EXPECT_EQ(host.scripts, std::vector<std::string>{tutorial});
            EXPECT_EQ(suit, 3);
            EXPECT_EQ(tutorials, 0);
            EXPECT_EQ(host.runsEnded, 1);
            return;
        }
        EXPECT_EQ(Counters().step, kStepRunOver);
        EXPECT_EQ(host.scripts, (std::vector<std::string>{tutorial, "NewSuit"}));
        EXPECT_EQ(suit, 4);
        EXPECT_EQ(tutorials, bit);
        EXPECT_EQ(host.runsEnded, 0);
        Frame(PadFrame());
        EXPECT_EQ(host.runsEnded, 1);
    }

    // The pad of a drill whose human plays one button with an aimed stick once the
    // drill reaches a step; aim returns false to leave the stroke out.
    std::function<PadFrame()> PlayAtStep(int8_t step, int delayFrames, std::function<bool(PadFrame&)> aim)
    {
        return [this, step, delayFrames, aim, frames = 0]() mutable {
            if (Counters().step == kStepWaiting) return PressAtWait();
            PadFrame pad;
            if (Counters().step != step) {
                frames = 0;
                return pad;
            }
            ++frames;
            PadFrame aimed;
            if (!aim(aimed)) return pad;
            if (frames > delayFrames && frames <= delayFrames + 3) return aimed;
            aimed.button0 = aimed.button1 = false;
            return aimed;
        };
    }

    // The stick that shuffles a blocker along z (sign +1 or -1), read with no camera.
    static void StickAlongZ(int sign, PadFrame& pad)
    {
        Vec3 forward;
        forward.Set(0.0f, 0.0f, 1.0f);
        const StickBits want = sign > 0 ? kStickMinusZ : kStickPlusZ;  // bit 16 walks toward +z
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy)
                if (StickBitsFromDirection(sx, sy, forward, false) == want) {
                    pad.x = sx * 1000;
                    pad.y = sy * 1000;
                    return;
                }
    }

    // The aim at the drill's target as it stands each attempt: one in the own half is
    // played with button 0 on the near grid, one over the net with button 1 on the far.
    static std::function<bool(PadFrame&)> AimAtTarget(const uint8_t& targetCell, const Vec3& targetPoint)
    {
        return [&targetCell, &targetPoint](PadFrame& pad) {
            const bool ownHalf = targetPoint.x < 0.0f;
            if (ownHalf) StickForCell(targetCell, -1, kAimRowsShort, true, pad);
            else StickForCell(targetCell, 1, kAimRowsLong, true, pad);
            (ownHalf ? pad.button0 : pad.button1) = true;
            return true;
        };
    }
};

}  // namespace

TEST_F(DrillRun, ServeDrillAimedServesUnlockASuit)
{
    StartDrill(kTmServeTraining);
    const TmSrvcTrainingSt& drill = drills[0]->serve;
    int frames = 0;
    auto serve = [&]() {
        PadFrame pad;
        if (Counters().step != kStepExercise) {
            frames = 0;
            return pad;
        }
        ++frames;
        StickForCell(drill.targetCell, 1, kAimRowsLong, false, pad);
        pad.button0 = (frames > 5 && frames < 9) || (frames > 80 && frames < 84);  // toss, then strike
        return pad;
    };
    ASSERT_TRUE(PlayRun(serve));
    ExpectRun("ServiceTutorial", kBitServe, 10);
}

TEST_F(DrillRun, ServeDrillJudgesMissesAndFaults)
{
    g_GameOptions.difficult = 2;
    StartDrill(kTmServeTraining);
    const TmSrvcTrainingSt& drill = drills[0]->serve;
    int frames = 0;
    auto serve = [&]() {
        PadFrame pad;
        if (Counters().step != kStepExercise) {
            frames = 0;
            return pad;
        }
        ++frames;
        const int attempt = kDrillAttempts - Counters().attemptsLeft;
        int cell = drill.targetCell;
        if (attempt % 3 == 1) cell = cell / 3 * 3 + (cell + 1) % 3;  // the next column: a miss
        StickForCell(cell, 1, kAimRowsLong, false, pad);
        const int strike = attempt % 3 == 2 ? 20 : 80;  // early: little power, low over the net
        pad.button0 = (frames > 5 && frames < 9) || (frames > strike && frames < strike + 4);
        return pad;
    };
    ASSERT_TRUE(PlayRun(serve));
    const std::vector<int32_t> expected = {kDrillPoint, kDrillOk, kDrillNo, kDrillPoint, kDrillOk,
                                           kDrillNo,    kDrillPoint, kDrillOk, kDrillNo, kDrillPoint};
    EXPECT_EQ(host.results, expected);
    EXPECT_EQ(Counters().successes, 4);
    EXPECT_EQ(host.runsEnded, 1);
    EXPECT_EQ(g_GameOptions.suit, 3);
    EXPECT_EQ(g_GameOptions.lTutorial, 0);
}

TEST_F(DrillRun, ReceptionDrillPassesAndReturnsIntoTheTarget)
{
    StartDrill(kTmReceiveTraining);
    const TmRecTrainingSt& drill = drills[0]->reception;
    // A target in the own half is a pass, one over the net a return.
    ASSERT_TRUE(PlayRun(PlayAtStep(5, 10, AimAtTarget(drill.targetCell, drill.targetPoint))));
    ExpectRun("ReceiveTutorial", kBitReception, 8);
}

TEST_F(DrillRun, ReceptionDrillServeLeftAloneIsAFault)
{
    StartDrill(kTmReceiveTraining);
    ASSERT_TRUE(PlayRun(PlayAtStep(5, 10, [](PadFrame&) { return false; })));
    EXPECT_EQ(host.results, std::vector<int32_t>(10, kDrillNo));
    EXPECT_EQ(Counters().successes, 0);
    EXPECT_EQ(host.runsEnded, 1);
}

TEST_F(DrillRun, SetDrillSetsToThePartnerOrOverTheNet)
{
    StartDrill(kTmSetTraining);
    const TmSetTrainingSt& drill = drills[0]->set;
    // A target in the own half is the partner: set to it.
    ASSERT_TRUE(PlayRun(PlayAtStep(5, 10, AimAtTarget(drill.targetCell, drill.targetPoint))));
    ExpectRun("SetTutorial", kBitSet, 8);
}

TEST_F(DrillRun, AttackDrillCountsOnlyAttacksOverTheNetFromHeight21)
{
    StartDrill(kTmAttackTraining);
    TmAtkTrainingSt& drill = drills[0]->attack;
    std::vector<float> crossing(kDrillAttempts, -1.0f);  // height at which each attack crossed
    Vec3 previous;
    auto attack = [&]() {
        const Vec3 at = ball.GetPosition();
        const int attempt = kDrillAttempts - Counters().attemptsLeft;
        if (Counters().step >= 8 && Counters().step <= 9 && previous.x < 0.0f && at.x >= 0.0f && attempt < kDrillAttempts)
            crossing[attempt] = at.y;
        previous = at;
        if (Counters().step == kStepWaiting) return PressAtWait();
        PadFrame pad;
        if (Counters().step != 7) return pad;
        StickForCell(drill.targetCell, 1, kAimRowsLong, true, pad);
        pad.button0 = DrillTeam().Hud().PowerFraction() > 0.45f;  // strike as the meter nears its top
        return pad;
    };
    ASSERT_TRUE(PlayRun(attack));
    ASSERT_EQ(host.results.size(), 10u);
    int low = 0;
    for (int i = 0; i < kDrillAttempts; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(crossing[i], 0.0f);  // every attack crossed the net
        if (crossing[i] < TmAtkTrainingSt::kLowCrossing) {
            ++low;
            EXPECT_EQ(host.results[i], kDrillNo);
        } else {
            EXPECT_EQ(host.results[i], kDrillPoint);  // aimed at the cell, high enough
        }
    }
    EXPECT_GT(low, 0);  // the generated targets include short ones, spiked low
    EXPECT_LT(low, 10);
    EXPECT_EQ(host.runsEnded, 1);
}

TEST_F(DrillRun, AttackDrillLowCrossingRuleAtHeight21)
{
    // The same attack, put through the net a little below and a little above 21.
    for (const float height : {20.5f, 21.5f}) {
        SCOPED_TRACE(height);
        DeleteTeams();
        host = CountingHost();
        withNet = false;  // the rule alone, with no net to stop the ball
        StartDrill(kTmAttackTraining);
        TmAtkTrainingSt& drill = drills[0]->attack;
        bool placed = false;
        auto attack = [&]() {
            if (Counters().step == 8 && !placed) {
                // Just short of the net, on its way into the target cell's centre.
                Vec3 from;
                from.Set(-0.5f, height, drill.targetPoint.z * 0.02f);
                ball.orientation.SetTranslation(from);
                ball.GetPosition();
                ball.LaunchToPoint(drill.targetPoint, 0.8f);
                placed = true;
            }
            if (Counters().step == kStepWaiting) return PressAtWait();
            PadFrame pad;
            if (Counters().step == 7) pad.button0 = DrillTeam().Hud().PowerFraction() > 0.45f;
            return pad;
        };
        for (int frame = 0; frame < 60 * 20 && host.results.empty(); ++frame) Frame(attack());
        ASSERT_TRUE(placed);
        ASSERT_EQ(host.results.size(), 1u);
        EXPECT_EQ(drill.lowCrossing, height < 21.0f ? 1 : 0);
        EXPECT_EQ(host.results[0], height < 21.0f ? kDrillNo : kDrillPoint);
    }
}

TEST_F(DrillRun, BlockDrillTeamDrivesTheFarPair)
{
    StartDrill(kTmWallTraining);
    const TmWallTrainingSt& drill = drills[0]->wall;
    const TmWallTrainingSt& far = drills[1]->wall;
    Team& opponents = *GetTeam(1);
    for (int frame = 0; frame < 3; ++frame) Frame(PadFrame());  // the machines enter the drill
    ASSERT_EQ(drill.opposingSetter, opponents.PlayerByIndex(0));
    ASSERT_EQ(drill.opposingAttacker, opponents.PlayerByIndex(1));
    EXPECT_EQ(far.blocker, nullptr);  // the far team's own state binds nobody and does nothing
    EXPECT_EQ(opponents.GetStateId(), kTmWallTraining);

    int tosses = 0, strokes = 0, attacksOver = 0;
    uint32_t lastAttackerOrder = CmdNone;
    Vec3 previous;
    bool pressed = false;
    std::vector<Vec3> judgedAt;  // the ball as each attempt was judged
    auto block = [&]() {
        if (judgedAt.size() < host.results.size()) judgedAt.push_back(ball.GetPosition());
        const Player& attacker = *drill.opposingAttacker;
        const uint32_t order = attacker.current.kind;
        if (order != lastAttackerOrder && order == CmdStroke) ++strokes;
        if (Counters().step == kStepExercise && order == CmdStriking && lastAttackerOrder != CmdStriking) ++tosses;
        lastAttackerOrder = order;
        const Vec3 at = ball.GetPosition();
        if (Counters().step == 5 && previous.x > 0.0f && at.x <= 0.0f) ++attacksOver;
        previous = at;
        if (Counters().step == kStepWaiting) {
            pressed = false;
            return PressAtWait();
        }
        PadFrame pad;
        if (Counters().step < kStepExercise || Counters().step > 5 || pressed) return pad;
        // Shuffle into the attacker's line into the court (from its place, then from its
        // stroke's contact), and jump once there after the set, or at the latest as the
        // stroke begins.
        const AnimationClip* clip = attacker.current.GetAnimation();
        const bool striking = order == CmdStriking && clip && clip->kind == 1;  // an attack clip
        const bool stroke = order == CmdStroke || striking;
        const float aim = 0.6f * (stroke ? attacker.current.contactPoint.z : attacker.Position().z);
        const float dz = aim - drill.blocker->Position().z;
        const bool set = stroke && rallyBall.LastToucher() == drill.opposingSetter;
        if (std::fabs(dz) > 1.5f && !striking)
            StickAlongZ(dz > 0.0f ? 1 : -1, pad);
        else if (set || striking)
            pad.button0 = pressed = true;
        return pad;
    };
    ASSERT_TRUE(PlayRun(block));
    ASSERT_EQ(host.results.size(), 10u);
    EXPECT_EQ(tosses, 10);          // the far attacker's toss to its setter, on the drill's order
    EXPECT_GE(strokes, 10);         // its attack stroke, ordered by the drill team
    EXPECT_EQ(attacksOver, 10);     // every attack came over the net at the blocker
    for (size_t i = 0; i < judgedAt.size(); ++i) {
        if (host.results[i] != kDrillPoint) continue;
        SCOPED_TRACE(i);
        EXPECT_GT(judgedAt[i].x, 5.0f);  // blocked back over the net, clear of the tape,
        EXPECT_LT(judgedAt[i].y, 4.0f);  // and judged where it came down on the sand
    }
    // A blocker in the attacker's line that jumps in time blocks most attacks back.
    ExpectRun("WallTutorial", kBitBlock, 6);
}

TEST_F(DrillRun, BlockJumpStillFadingInFromTheStanceMeetsTheAttack)
{
    // The attack is struck while the jump is fading in from the stance: the jump is the
    // blocker's clip, with its contact still ahead, so the attack is aimed at the hands.
    StartDrill(kTmWallTraining);
    for (int frame = 0; frame < 3; ++frame) Frame(PadFrame());
    Team& team = DrillTeam();
    Player& b = *drills[0]->wall.blocker;
    ASSERT_EQ(team.GetActivePlayer(), &b);
    AnimationClip* jump = bank->GetClip(66);
    ASSERT_NE(jump, nullptr);
    ASSERT_EQ(b.animator.current.clip->slot, 30);  // the stance, which has no contact
    team.SetBlockDecided(1);
    b.current.Reset(CmdStriking);
    b.current.animation = 66;
    b.animator.target.Start(jump, 0.1f, b.animator.facing);
    b.animator.crossFadeLength = 0.2f;
    b.animator.crossFadeLeft = 0.1f;
    Vec3 from;
    from.Set(18.0f, 25.0f, 0.0f);
    ball.orientation.SetTranslation(from);
    ball.GetPosition();
    Vec3 target;
    target.Set(-40.0f, 0.0f, 0.0f);
    EXPECT_EQ(team.DecideBlocker(target), &b);
    EXPECT_NEAR(b.PlayingClip().TimeToEvent(), jump->EventTime() - 0.1f, 1e-4f);
    // Once the contact is less than 0.1 s away the block comes too late.
    b.animator.target.time = jump->EventTime() - 0.05f;
    EXPECT_EQ(team.DecideBlocker(target), nullptr);
}

TEST_F(DrillRun, RestartGivesTenFreshAttemptsAndTheTutorialAgain)
{
    StartDrill(kTmReceiveTraining);
    auto idle = PlayAtStep(5, 10, [](PadFrame&) { return false; });
    for (int frame = 0; frame < 60 * 60 && host.results.size() < 3; ++frame) Frame(idle());
    ASSERT_EQ(host.results.size(), 3u);
    Counters().RequestRestart();
    host.results.clear();
    host.playEnded = false;
    ASSERT_TRUE(PlayRun(idle));
    EXPECT_EQ(host.scripts, (std::vector<std::string>{"ReceiveTutorial", "ReceiveTutorial"}));
    EXPECT_EQ(host.results.size(), 10u);
}
