// The replay ring: captures every 0.05 s and on marks, the marks and the point they
// classify, wrap-around, seeking, playback into the live objects and their restore.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/ball/Ball.h"
#include "states/replay/Replay.h"
#include "world/bodies/BodyModel.h"
#include "world/net/Net.h"
#include "world/sand/SandSpurts.h"

namespace {

// Drives a replay ring with a scene whose state is known at each step and checks what the ring
// stores, classifies and writes back. Scene::Step advances the step number, poses the scene from
// it and then records, so a test can work out the content of a captured frame from its step alone.
// Playback writes into those same objects: a test reads the ball or a body after StartPlayback or
// Seek, and StopPlayback has to bring the live values back.
constexpr float kStep = 0.0166f;

// Five bare bodies, a ball, a net and the spurts whose state a step function writes
// from the step number, so that each captured frame is known.
struct Scene {
    BodyModel bodies[kReplayBodies];
    Ball ball;
    Net net;
    SandSpurts spurts;
    Replay replay;
    int steps = 0;

    explicit Scene(int frames)
    {
        net.InitSimulation();
        BodyModel* list[kReplayBodies];
        for (int i = 0; i < kReplayBodies; ++i) {
            list[i] = &bodies[i];
            bodies[i].animator.world.SetIdentity();
            for (Matrix4& m : bodies[i].animator.boneMatrices) m.SetIdentity();
        }
        // The replay is handed the addresses of this scene's own members, so a Scene has to stay
        // where it was built; a copy's replay would still point at the first one's ball.
        replay.SetBodies(list);
        replay.ball = &ball;
        replay.net = &net;
        replay.spurts = &spurts;
        replay.Allocate(frames);
    }

    // Linear in the step, so a blend half way between two captures equals the pose of the step
    // half way; step 20 gives (10, 12, -5).
    static Vec3 BallAt(int step) { return Vec3{0.5f * step, 10.0f + 0.1f * step, -0.25f * step}; }
    static float BodyX(int step) { return 2.0f * step; }

    void Pose(int step)
    {
        Matrix4 m;
        m.SetIdentity();
        m.SetTranslation(BallAt(step));
        ball.orientation = m;
        // Called for its effect, not its result: only the matrix was set above, while the tests
        // read ball.position.
        ball.GetPosition();
        for (BodyModel& b : bodies) {
            Quaternion q;
            q.FromYaw(0.01f * step);
            b.animator.world.FromQuaternion(q);
            b.animator.world.SetTranslation(Vec3{BodyX(step), 0.0f, 1.0f});
        }
        net.grid[2][20].x = 0.01f * step;
        net.animating = 0;
        spurts.slots[0].active = 1;
        spurts.slots[0].originX = 3.0f;
        spurts.slots[0].age = 0.001f * step;
    }

    // The number goes up before posing, so the nth recorded pose is that of step n, and without
    // marks the ring captures steps 4, 8, 12 and so on.
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            ++steps;
            Pose(steps);
            replay.Record(kStep);
        }
    }
};

TEST(Replay, CapturesOnEveryFourthStepAndAtOnceOnAPendingMark)
{
    Scene s(150);
    // Three steps make 0.0498 s, just under the 0.05 s between captures; the fourth makes 0.0664
    // s, and the frame keeps that whole time as its duration.
    s.Step(3);
    EXPECT_EQ(s.replay.count, 0);
    s.Step();
    ASSERT_EQ(s.replay.count, 1);
    EXPECT_NEAR(s.replay.frames[0].duration, 4 * kStep, 1e-5);
    s.replay.SetPendingMark(2);
    s.Step();
    ASSERT_EQ(s.replay.count, 2) << "a pending mark captures on the next step";
    // The marked frame starts at 4 steps and lasts one; the expected mark lies that one step
    // before its start, 0.0664 - 0.0166 = 0.0498 s.
    EXPECT_NEAR(s.replay.MarkTime(2), 4 * kStep - kStep, 1e-5);
    EXPECT_NEAR(s.replay.span, 5 * kStep, 1e-5);
}

TEST(Replay, MarksClassifyThePointAndLaterTouchesClearEarlierMarks)
{
    struct Case {
        std::vector<int> marks;
        PointKind kind;
    };
    const Case cases[] = {
        {{2, 0}, kPointAce},
        {{2, 4, 3, 2, 0}, kPointAttack},
        {{2, 4, 3, 2, 1, 0}, kPointBlock},
        {{2, 4, 0}, kPointError},  // received, then dead: the reception clears the serve
        {{4, 0}, kPointError},
        {{0}, kPointNone},
        {{2, 4, 3, 2, 1, 4, 0}, kPointError},  // a dig after the block clears it and the attack
    };
    for (const Case& c : cases) {
        Scene s(150);
        for (int mark : c.marks) {
            s.replay.SetPendingMark(mark);
            s.Step();
        }
        EXPECT_EQ(s.replay.ClassifyPoint(), c.kind) << "after " << c.marks.size() << " marks";
    }
}

TEST(Replay, AFullRingOverwritesItsOldestFrameAndForgetsMarksThatFallOff)
{
    Scene s(10);
    s.replay.SetPendingMark(2);
    s.Step();  // frame 0 holds the serve
    s.Step(4 * 9);
    ASSERT_EQ(s.replay.count, 10);
    // The serve's frame is the first and lasts one step, so its mark time may fall just below
    // zero; the bound of -0.5 tells that from the -1 of a mark that is gone.
    EXPECT_GT(s.replay.MarkTime(2), -1.0f + 0.5f) << "still in the ring";
    s.Step(4);
    EXPECT_EQ(s.replay.count, 10);
    EXPECT_EQ(s.replay.writeIndex, 1);
    EXPECT_EQ(s.replay.Oldest(), 1);
    EXPECT_EQ(s.replay.MarkTime(2), -1.0f) << "the serve's frame was overwritten";
    // The one-step serve frame is gone, which leaves ten frames of four steps each: 40 * 0.0166 =
    // 0.664 s.
    EXPECT_NEAR(s.replay.span, 40 * kStep, 1e-4);
}

TEST(Replay, PlaybackPutsEveryCapturedFrameIntoTheSceneAndRestoresTheLiveState)
{
    Scene s(8);
    s.Step(4 * 12);  // wrapped: the oldest frame is the one of step 20
    const Vec3 liveBall = s.ball.position;
    const float liveX = s.bodies[2].animator.world.m[12];
    s.replay.StartPlayback();
    ASSERT_TRUE(s.replay.playing);
    for (int frame = 0; frame < 8; ++frame) {
        const int step = 20 + 4 * frame;  // captured on steps 20, 24, ...
        // Seek is relative to the current play time. Frame 0 needs none, as StartPlayback has
        // already applied the oldest frame; the extra 1e-5 s keeps rounding from stopping just
        // short of the next one.
        if (frame > 0) s.replay.Seek(s.replay.frames[s.replay.playIndex].duration + 1e-5f);
        const Vec3 expected = Scene::BallAt(step);
        EXPECT_NEAR(s.ball.position.x, expected.x, 1e-2) << "frame " << frame;
        EXPECT_NEAR(s.ball.position.y, expected.y, 1e-2) << "frame " << frame;
        for (int b = 0; b < kReplayBodies; ++b) EXPECT_NEAR(s.bodies[b].animator.world.m[12], Scene::BodyX(step), 1e-3);
        EXPECT_NEAR(s.net.grid[2][20].x, 0.01f * step, 1e-4);
        EXPECT_NEAR(s.spurts.slots[0].age, 0.001f * step, 1e-4);
    }
    s.replay.Seek(1.0f);  // the newest frame holds the transport
    EXPECT_NEAR(s.replay.playTime, 7 * 4 * kStep, 1e-4);
    s.replay.StopPlayback();
    EXPECT_FALSE(s.replay.playing);
    EXPECT_NEAR(s.ball.position.x, liveBall.x, 1e-4);
    EXPECT_NEAR(s.bodies[2].animator.world.m[12], liveX, 1e-4);
}

TEST(Replay, SeekingStopsAtBothEndsAndBlendsBetweenFrames)
{
    Scene s(150);
    s.Step(4 * 5);
    s.replay.StartPlayback();
    s.replay.Seek(-1.0f);
    EXPECT_EQ(s.replay.playTime, 0.0f);
    EXPECT_EQ(s.replay.playIndex, 0);
    s.replay.Seek(2 * kStep);  // half way from the first frame to the second
    // Captures hold steps 4 and 8 with body x at 8 and 16, so two of the four steps between them
    // must give 12.
    const float mid = 0.5f * (Scene::BodyX(4) + Scene::BodyX(8));
    EXPECT_NEAR(s.bodies[0].animator.world.m[12], mid, 1e-3);
    s.replay.Seek(100.0f);
    EXPECT_EQ(s.replay.playIndex, s.replay.Newest());
    EXPECT_NEAR(s.replay.playTime, s.replay.span - s.replay.frames[s.replay.Newest()].duration, 1e-4);
    const float before = s.replay.playTime;
    s.replay.Seek(1.0f);
    EXPECT_EQ(s.replay.playTime, before) << "forward at the newest frame changes nothing";
}

TEST(Replay, AnEmptyRingNeverPlaysAndLeavesTheSceneAlone)
{
    Scene s(150);
    s.Pose(7);
    s.replay.StartPlayback();
    EXPECT_FALSE(s.replay.playing);
    s.replay.Seek(1.0f);
    s.replay.ApplyPlayback();
    EXPECT_NEAR(s.ball.position.x, Scene::BallAt(7).x, 1e-6);
    Replay unallocated;
    unallocated.Record(1.0f);
    unallocated.StartPlayback();
    EXPECT_FALSE(unallocated.playing);
}

TEST(Replay, ACopyPlaysOnItsOwnWhileTheLiveRingRecords)
{
    Scene s(150);
    s.Step(4 * 6);
    Scene other(20);
    BodyModel* list[kReplayBodies];
    for (int i = 0; i < kReplayBodies; ++i) list[i] = &s.bodies[i];
    Replay view;
    view.SetBodies(list);
    view.ball = &s.ball;
    view.Allocate(4);  // smaller than the live ring: it takes the newest frames
    view.CopyFrom(s.replay);
    EXPECT_EQ(view.count, 4);
    EXPECT_EQ(view.MarkTime(0), -1.0f);
    view.StartPlayback();
    // The live ring holds steps 4 to 24; the newest four are 12, 16, 20 and 24, so the copy opens
    // on step 12 with ball x at 6.
    EXPECT_NEAR(s.ball.position.x, Scene::BallAt(12).x, 1e-3);
    view.StopPlayback();
    s.Step(4);
    EXPECT_EQ(s.replay.count, 7);
    EXPECT_EQ(view.count, 4);
}

}  // namespace
