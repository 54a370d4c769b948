// The instructions against a fake stage: the camera's end pose and mode for the eye and
// look kinds with their mirroring, the ball kinds, the athletes' orders with theirs, the
// replay codes and waits, sounds and messages.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/ball/Ball.h"
#include "states/replay/Replay.h"
#include "states/scripts/ScriptManager.h"
#include "tests/sim/athletes/AthleteCourt.h"
#include "tests/states/scripts/FakeStage.h"

namespace {

// Runs one script of the given lines on the stage; returns the manager for a look.
struct ScriptRun {
    // Wraps the lines in a block named T and starts it, which runs the instructions up to the
    // first wait before the constructor returns, so results can be read at once. Each line has to
    // end in a newline, or the closing end. would join the last one. The stage is passed by
    // address and has to outlive the run.
    explicit ScriptRun(FakeStage& stage, const std::string& lines) : manager(&stage)
    {
        manager.LoadText(("Begin T\n" + lines + "end.\n").c_str());
        manager.Start("T", nullptr, true);
    }
    ScriptManager manager;
};

TEST(CameraInstructions, SetTheMovesEndPoseAndMirrorForTheLeftTeam)
{
    FakeStage stage;
    stage.camera.mode = kCameraSide;
    stage.sides = {{1, -1}, {2, 1}};
    {
        // Lengths are scaled by 10: for team 1 at side -1 the eye x is 2 * 10 * -1 = -20 and z is
        // 4 * 10 = 40. Wait 1 keeps the script running while the camera is looked at.
        ScriptRun run(stage, "CameraTeam 1 2 3 4 40 7 2\nLookTeam 1 1 0 0 30\nWait 1\n");
        EXPECT_EQ(stage.camera.mode, kCameraScripted);
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.eye.x, -20.0f) << "x mirrored for the team at -x";
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.eye.z, 40.0f);
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.fov, 40.0f);
        EXPECT_FLOAT_EQ(stage.camera.moveDuration, 2.0f);
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.target.x, -10.0f);
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.orbit, 30.0f) << "the orbit kept for the left team";
        run.manager.End();
    }
    {
        // Same look numbers as for team 1, with the mirroring the other way round: side 1 leaves
        // the target at 1 * 10 and turns the orbit to -30.
        ScriptRun run(stage, "LookTeam 2 1 0 0 30\nWait 1\n");
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.target.x, 10.0f);
        EXPECT_FLOAT_EQ(stage.camera.moveEnd.orbit, -30.0f) << "the orbit negated for the right team";
        run.manager.End();
    }
    stage.camera.mode = kCameraSide;
    {
        ScriptRun run(stage, "LookBall2 0 0 1 0\nCameraType SERVICE2\nCameraType NONSENSE\nWait 1\n");
        EXPECT_EQ(stage.camera.mode, kCameraService2) << "LookBall2 keeps the mode; a bad word keeps it too";
        run.manager.End();
    }
    {
        // End above has put back the mode from before the script, or kCameraService2 would still
        // stand here. Team 7 has no side and no athletes are entered, so neither instruction finds
        // its subject.
        ScriptRun run(stage, "CameraTeam 7 2 3 4 40 0 2\nCameraPlayer 1 1 0 0 0 40 0 1\nWait 1\n");
        EXPECT_EQ(stage.camera.mode, kCameraSide) << "a team or athlete that is not there does nothing";
        run.manager.End();
    }
}

TEST(BallInstructions, PlaceTheBallAndMirrorItForATeam)
{
    FakeStage stage;
    Ball ball;
    // Non-zero beforehand, so that keeping and clearing the motion can be told apart.
    ball.velocity.Set(1, 2, 3);
    ball.spin.Set(1, 1, 1);
    stage.ball = &ball;
    stage.sides = {{3, -1}};
    {
        ScriptRun run(stage, "BallSetPos 1 2 3\n");
        EXPECT_FLOAT_EQ(ball.position.x, 10.0f);
        EXPECT_FLOAT_EQ(ball.velocity.y, 2.0f) << "BallSetPos keeps the velocity";
    }
    {
        ScriptRun run(stage, "BallTeam 3 1 2 3\n");
        EXPECT_FLOAT_EQ(ball.position.x, -10.0f);
        EXPECT_FLOAT_EQ(ball.position.y, 20.0f);
        EXPECT_FLOAT_EQ(ball.velocity.Length(), 0.0f);
        EXPECT_FLOAT_EQ(ball.spin.Length(), 0.0f);
    }
}

class AthleteInstructions : public AthleteCourt {
protected:
    void SetUp() override
    {
        AthleteCourt::SetUp();
        stage.bank = bank.get();
        // Keys are (team, athlete) from 1, the court's own indices from 0; team 2 has only its
        // first athlete here.
        stage.athletes = {{{1, 1}, &Athlete(0, 0)}, {{1, 2}, &Athlete(0, 1)}, {{2, 1}, &Athlete(1, 0)}};
        stage.sides = {{1, -1}, {2, 1}};
    }
    FakeStage stage;
};

TEST_F(AthleteInstructions, TeamRelativePlacingsMirrorThePointOrTheFacing)
{
    // Written for the team at +x (the step after the order takes it): the left team's point is mirrored in x (and z on
    // request), the right team's facing in x.
    ScriptRun a(stage, "PlayerSetPos2 1 1 3 2 90 1\nPlayerSetPos2 1 2 3 2 90\n");
    Player& left = Athlete(0, 0);
    // 3 * 10 * -1 gives -30; z goes from 20 to -20 because the order ends in 1.
    EXPECT_NEAR(left.Position().x, -30.0f, 0.5f);
    EXPECT_NEAR(left.Position().z, -20.0f, 0.5f);
    EXPECT_GT(left.GetFacing().x, 0.9f) << "facing the net from -x";
    Player& right = Athlete(1, 0);
    EXPECT_NEAR(right.Position().x, 30.0f, 0.5f);
    EXPECT_NEAR(right.Position().z, 20.0f, 0.5f);
    EXPECT_LT(right.GetFacing().x, -0.9f) << "facing the net from +x";
}

TEST_F(AthleteInstructions, MovesTakeTheirHeightWordAndClipsTheirNames)
{
    Player& p = Athlete(0, 1);
    {
        ScriptRun run(stage, "PlayerMove 2 1 1 1 0 JOG\n");
        // Checked before the valid order, which would leave CmdMove behind and hide a wrong one
        // here.
        EXPECT_NE(p.current.kind, CmdMove) << "an unknown height word gives no order";
    }
    {
        ScriptRun run(stage, "PlayerMove 2 1 1 1 0 hgt\n");
        EXPECT_EQ(p.current.kind, CmdMove);
        EXPECT_EQ(p.current.gait, 1);
    }
    {
        ScriptRun run(stage, "PlayerStartAnim 1 1 ANIM_win109 0.5\n");
        // While a cross-fade runs, the clip just started is its target; otherwise it is already
        // the current one.
        const ClipState& clip =
            Athlete(0, 0).CrossFadeRunning() ? Athlete(0, 0).animator.target : Athlete(0, 0).animator.current;
        ASSERT_NE(clip.clip, nullptr);
        EXPECT_EQ(clip.clip->slot, 109);
        EXPECT_NEAR(clip.time, 0.5f, 1e-4);
    }
    {
        ScriptRun run(stage, "PlayerShow 1 1\nPlayerShow 1 1\nPlayerShow 2 9\nWait 1\n");
        EXPECT_EQ(run.manager.CountExtraModels(), 1) << "each athlete once; no team 9";
        run.manager.End();
    }
}

TEST(ReplayInstructions, CodesMoveThePlaybackAndWaitsHoldTheScript)
{
    FakeStage stage;
    Replay replay;
    Ball ball;
    replay.ball = &ball;
    replay.Allocate(150);
    // Mark 2 goes onto the 41st step, after 40 * 0.0166 = 0.664 s of recording, far enough from
    // the start for the two seeks to be told apart.
    for (int i = 0; i < 100; ++i) {
        if (i == 40) replay.SetPendingMark(2);
        replay.Record(0.0166f);
    }
    stage.replay = &replay;
    ScriptRun run(stage,
                  "ReplayStart\nReplaySetPos -5\nWait 0\nReplaySetPos -2\nWaitReplay 0.3\nReplayPause\nWait 0.5\n");
    ASSERT_TRUE(replay.playing);
    // The script stands at Wait 0, which holds until the next Update even though its time is
    // nothing. The tolerance is about one frame of four steps, 0.0664 s.
    EXPECT_NEAR(replay.playTime, replay.MarkTime(2), 0.07f) << "-5 goes to mark 2";
    run.manager.Update(0.0166f);  // Wait 0 ends; back to the start; the wait for 0.3 s begins
    EXPECT_LT(replay.playTime, 0.1f);
    // 30 updates make 0.498 s, more than the 0.3 s waited for, so the loop ends even if the pause
    // never comes.
    for (int i = 0; i < 30 && run.manager.replayRun; ++i) run.manager.Update(0.0166f);
    EXPECT_FALSE(run.manager.replayRun) << "the wait ended and the pause followed";
    EXPECT_NEAR(replay.playTime, 0.3f - 0.0166f, 1e-3) << "a pause straight after the wait stops a step short";
    run.manager.End();
    EXPECT_FALSE(replay.playing) << "the end stops the replay";
}

TEST(PresentationInstructions, SoundsLoopAtMostFourTimesAndMessagesOnlyInTraining)
{
    FakeStage stage;
    stage.missingSound = 40;
    ScriptRun run(stage,
                  "PlaySound 1 1\nPlaySound 2 1\nPlaySound 3 1\nPlaySound 4 1\nPlaySound 5 1\nPlaySound 40 0\n"
                  "PlaySound 200 0\nInterfaceMessage TUTORIAL NOPE\nWait 1\n");
    // Of seven sounds, 40 is missing and 200 is not played either; the exact count guards the
    // indices read below.
    ASSERT_EQ(stage.played.size(), 5u);
    EXPECT_TRUE(stage.played[3].second);
    EXPECT_FALSE(stage.played[4].second) << "a fifth looping sound plays once";
    EXPECT_TRUE(stage.message.empty()) << "no message lines in a match";
    run.manager.End();
    // Only the four looping sounds are stopped; the fifth was played once.
    EXPECT_EQ(stage.stopped.size(), 4u);

    FakeStage training;
    training.training = true;
    // Needs no Wait line, since the message itself holds the script.
    ScriptRun lesson(training, "PlaySound 1 0\nPlaySound 2 1\nInterfaceMessage TUTORIAL NOPE\n");
    ASSERT_EQ(training.played.size(), 1u) << "training plays only looping sounds";
    EXPECT_EQ(training.message, "ERROR") << "a missing key shows ERROR";
    EXPECT_FALSE(training.acknowledged);
    EXPECT_TRUE(lesson.manager.IsRunning()) << "the message waits (no team: it cannot be answered here)";
}

}  // namespace
