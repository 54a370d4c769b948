/*
 * Fires 400 pseudo-random launches and checks that the ball's state stays finite. Each round
 * restores a scale, places the ball, gives athlete 0 a reached slot, launches through one of five
 * calls and runs 30 updates before predicting the landing. The round index decides which odd
 * values are mixed in, and failures print it.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

class BallRobustness : public BallTest {};

// Seeded random launches of every kind, with odd targets, heights, powers and ball
// scales: the ball stays finite and every step ends.
TEST_F(BallRobustness, RandomLaunchesNeverLeaveTheBallBrokenOrStuck)
{
    AnimationClip clip = MakeClip(1, kClipEventPoint, 10, 26);
    world.athletes[0].animator.current.clip = &clip;
    obstacles.wall = true;
    SeedRandom(1234);
    auto draw = [](float low, float high) { return low + (high - low) * NextRandom() / 32767.0f; };
    const float odd[] = {0.0f, -1.0f, 1e30f, std::nanf(""), INFINITY, 1e-12f};
    for (int i = 0; i < 400; ++i) {
        // Since 7 and 6 share no factor, these rounds go through all six odd values: i = 0 reads
        // 0, i = 7 reads -1, i = 14 reads 1e30.
        level.ballScaleRead = i % 7 == 0 ? odd[i % 6] : draw(0.5f, 3.0f);
        ball.RestoreBallScale();
        Place(Vec3{draw(-90.0f, 90.0f), draw(-5.0f, 40.0f), draw(-50.0f, 50.0f)},
              Vec3{draw(-50.0f, 50.0f), draw(-50.0f, 50.0f), draw(-50.0f, 50.0f)});
        ball.TakeTouchSlot(world.Key(0), false);
        ball.touchSlots[0].flags = SlotReached | SlotInReach;
        Vec3 target{draw(-100.0f, 100.0f), draw(-2.0f, 10.0f), draw(-60.0f, 60.0f)};
        if (i % 11 == 0) target.x = ball.position.x;  // straight up or down the court
        const float power = i % 13 == 0 ? odd[i % 6] : draw(-1.0f, 1.5f);
        switch (i % 5) {
        case 0: ball.LaunchShot(target, i % 9, power); break;
        case 1: ball.LaunchThroughPoint(target, draw(-10.0f, 40.0f), power); break;
        // Odd times come when i is also a multiple of 3: i = 12 passes 0 and i = 27 passes NaN.
        case 2: ball.LaunchToPoint(target, i % 3 ? draw(-1.0f, 3.0f) : odd[i % 6]); break;
        case 3: ball.ArcThroughPoint(target, Vec3{0.0f, draw(0.0f, 40.0f), draw(-40.0f, 40.0f)}, true); break;
        default: ball.SetVelocity(Vec3{power * 1e4f, odd[i % 6], 0.0f}); break;
        }
        ball.ReleaseTouchSlots();
        for (int step = 0; step < 30; ++step) {
            // The scale is a divisor here, so RestoreBallScale must have turned a read value of 0
            // or NaN into a usable one.
            ball.Update(kStep / ball.GetBallScale(), obstacles);
            ASSERT_TRUE(Finite(ball.position)) << i;
            ASSERT_TRUE(Finite(ball.velocity)) << i;
        }
        ball.PredictLanding();
        ASSERT_TRUE(Finite(ball.GetLandingPoint())) << i;
        const float scale = ball.GetBallScale();
        ASSERT_TRUE(scale >= kMinBallScale && scale <= kMaxBallScale) << i;
    }
}

}  // namespace
}  // namespace balltest
