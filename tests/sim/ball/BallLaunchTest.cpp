/*
 * Launches the ball in the ways the game strikes it and flies it on to see whether the computed
 * velocity arrives where and when it should. Hold puts the ball into an athlete's slot, which
 * LaunchShot needs; the launch sets the velocity and sometimes the ball scale; FlyToX then
 * simulates up to a plane of x and reports the point and the time. Times come in two units: ball
 * seconds times the ball scale are real seconds. The last tests compare the closed predictions
 * with such flights.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

class BallLaunch : public BallTest {
protected:
    // Gives slot 0 to athlete 0 with the ball at its hand.
    void Hold(const Vec3& at, uint8_t clipKind = 2, int16_t slot = 0)
    {
        // Kept in a member because the animator holds only its address.
        clip = MakeClip(clipKind, kClipEventPoint, 10, slot);
        world.athletes[0].animator.current.clip = &clip;
        world.athletes[0].animator.position = Vec3{at.x, 0.0f, at.z};
        ball.TakeTouchSlot(world.Key(0), false);
        // Sets the state of a ball already at the hand directly, so no update has to run first.
        // The tests call Hold again in loops, and the same athlete keeps slot 0.
        ball.touchSlots[0].flags = SlotReached | SlotInReach;
        Place(at, Vec3{});
    }
    // Flies until the ball's x passes x (ball seconds, at most limit); the point there.
    float FlyToX(float x, Vec3& out, float limit = 6.0f)
    {
        const float dt = 0.0005f;
        float flown = 0.0f;
        // Turns the comparison round for flights towards -x, so one loop serves both directions.
        const float sign = x > ball.position.x ? 1.0f : -1.0f;
        Vec3 before = ball.position;
        while (flown < limit && (x - ball.position.x) * sign > 0.0f) {
            before = ball.position;
            ball.Simulate(dt, obstacles);
            flown += dt;
        }
        const float span = ball.position.x - before.x;
        // The last step passes x, so the point is interpolated within it. With f 0.25, a quarter
        // of the step was needed, and 0.000375 s of the 0.0005 s is taken off the time. A ball
        // that did not move along x gives f 1 and no division by zero. If the limit ends the loop,
        // the point is only extrapolated. The ball itself stays just past x, so a second call goes
        // on from there.
        const float f = span != 0.0f ? (x - before.x) / span : 1.0f;
        out.Set(x, before.y + (ball.position.y - before.y) * f, before.z + (ball.position.z - before.z) * f);
        return flown - dt * (1.0f - f);
    }

    AnimationClip clip;
};

TEST_F(BallLaunch, LaunchToPointArrivesOnTimeAndNeverAimsBelowOne)
{
    struct Case { Vec3 from, target; float time; };
    const Case cases[] = {
        {Vec3{-60.0f, 8.0f, 10.0f}, Vec3{50.0f, 0.0f, -20.0f}, 2.0f},
        {Vec3{-5.0f, 25.0f, 0.0f}, Vec3{30.0f, 3.0f, 30.0f}, 0.4f},
        {Vec3{20.0f, 10.0f, -30.0f}, Vec3{-70.0f, 12.0f, 35.0f}, 1.5f},
    };
    for (const Case& c : cases) {
        Place(c.from, Vec3{});
        ball.LaunchToPoint(c.target, c.time);
        Vec3 at;
        const float flown = FlyToX(c.target.x, at);
        // LaunchToPoint takes real seconds and the flight is measured in ball seconds, hence the
        // scale.
        EXPECT_NEAR(flown * ball.GetBallScale(), c.time, 0.01f);
        // A target at height 0 is raised to 1, where the centre of a ball lying on the sand is.
        EXPECT_NEAR(at.y, std::max(c.target.y, 1.0f), 0.1f);
        EXPECT_NEAR(at.z, c.target.z, 0.1f);
    }
}

TEST_F(BallLaunch, TableShotsReachTheirTargetsInTheirTableTimes)
{
    for (int shot : {kShotSet, kShotQuickSet, kShotBump, kShotBlock, kShotAttackDink, kShotDive}) {
        Hold(Vec3{-30.0f, 10.0f, 5.0f});
        // The block is aimed at x -20, on the side the ball is on; the other shots go across the
        // net.
        const Vec3 target{shot == kShotBlock ? -20.0f : 40.0f, 2.0f, -10.0f};
        Vec3 d;
        d.Sub(target, ball.position);
        // A dive has no time of its own in this test: it must take as long as a bump over the same
        // distance.
        const float table = shot == kShotDive ? kShotBump : shot;
        // Worked out before the launch and the flight, while the ball is still at the hand. Action
        // times are ball seconds, so no scale is applied below.
        const float expected = ball.ActionTime(static_cast<int>(table), d.Length());
        ball.LaunchShot(target, shot, 0.5f);
        Vec3 at;
        const float flown = FlyToX(target.x, at);
        EXPECT_NEAR(flown, expected, 0.01f) << shot;
        EXPECT_NEAR(at.y, 2.0f, 0.1f) << shot;
        EXPECT_NEAR(at.z, -10.0f, 0.1f) << shot;
    }
}

TEST_F(BallLaunch, LaunchShotWithoutAnAthleteDoesNothing)
{
    Place(Vec3{-30.0f, 10.0f, 0.0f}, Vec3{1.0f, 2.0f, 3.0f});
    // No slot was taken, so there is no athlete to shoot for and the velocity must stay as placed.
    ball.LaunchShot(Vec3{40.0f, 0.0f, 0.0f}, kShotSet, 0.5f);
    EXPECT_FLOAT_EQ(ball.velocity.x, 1.0f);
}

TEST_F(BallLaunch, AttackFromAboveTheNetBlendsFastAndFallTimes)
{
    struct Case { float power; float expected; };
    const Vec3 from{-5.0f, 30.0f, 0.0f}, target{60.0f, 0.0f, 10.0f};
    // Full power covers the 65 units along x at 138 per second, in 0.47 s. Zero power takes the
    // time of a free fall from height 30, sqrt(2 * 30 / 98.1) = 0.78 s. Power 0.5 lies halfway, at
    // 0.63 s.
    const Case cases[] = {
        {1.0f, 65.0f / 138.0f},
        {0.0f, std::sqrt(60.0f / 98.1f)},
        {0.5f, 0.5f * (65.0f / 138.0f + std::sqrt(60.0f / 98.1f))},
    };
    for (const Case& c : cases) {
        Hold(from, 1);
        world.athletes[0].hitter = true;  // keeps the scale as it is
        ball.LaunchShot(target, kShotAttack, c.power);
        Vec3 at;
        const float flown = FlyToX(target.x, at);
        EXPECT_NEAR(flown, c.expected, 0.01f) << c.power;
        EXPECT_NEAR(at.y, 1.0f, 0.1f);
        EXPECT_NEAR(at.z, 10.0f, 0.1f);
    }
    EXPECT_EQ(world.athletes[0].shotsCounted, 3);
}

TEST_F(BallLaunch, HardAttackClearsTheNetAndSpeedsTheBallUp)
{
    Hold(Vec3{-10.0f, 15.0f, 0.0f}, 1);
    // Read before the launch, because a hard attack by an athlete who is not the team's hitter
    // lowers the scale.
    const float before = ball.GetBallScale();
    ball.LaunchShot(Vec3{70.0f, 0.0f, 5.0f}, kShotAttack, 1.0f);
    EXPECT_NEAR(ball.GetBallScale(), before - level.ballScaleVarHit, 1e-5f);
    // The ball is struck at 15, below the height of 21 it must have at the net, so a flat shot
    // would fail. The second flight goes on from the net plane to the target.
    Vec3 atNet;
    FlyToX(0.0f, atNet);
    EXPECT_GT(atNet.y, 21.0f);
    Vec3 at;
    FlyToX(70.0f, at);
    EXPECT_NEAR(at.y, 1.0f, 0.15f);
}

TEST_F(BallLaunch, DinkFromDeepUsesFullPower)
{
    Hold(Vec3{-50.0f, 20.0f, 0.0f}, 1);
    const float scale = ball.GetBallScale();
    // Power 0 is passed, yet from x -50 the dink behaves as at full power, which shows in the
    // reduced scale.
    ball.LaunchShot(Vec3{20.0f, 0.0f, 0.0f}, kShotDink, 0.0f);
    EXPECT_NEAR(ball.GetBallScale(), scale - level.ballScaleVarRbw, 1e-5f);
    Vec3 atNet, at;
    const float toNet = FlyToX(0.0f, atNet);
    // The second flight starts within one step of the net plane, so the two times add up to the
    // whole flight with an error below 0.0005 s.
    const float flown = toNet + FlyToX(20.0f, at);
    // Full power shortens the flight, but never below what clears the tape.
    EXPECT_GE(flown, 0.7f * ball.ActionTime(kShotDink, 70.0f) - 0.01f);
    EXPECT_GE(atNet.y, kNetTapeHeight + kBallRadius);
    EXPECT_NEAR(at.y, 1.0f, 0.1f);
}

// Struck from deep or low, attacks and dinks go high enough to pass the tape with the
// ball's radius to spare and still come down on their target.
TEST_F(BallLaunch, ShotsStruckFromDeepOrLowClearTheTape)
{
    struct Case {
        Vec3 from;
        Vec3 target;
        int shot;
        float power;
    };
    // For the first case, the straight line from height 26 at x -70 to height 1 at x 15 passes the
    // net at only about 5.4. The flight has to be long enough to arch over the tape, even at full
    // power.
    const Case cases[] = {
        {{-70.0f, 26.0f, 0.0f}, {15.0f, 0.0f, 5.0f}, kShotAttack, 1.0f},
        {{-40.0f, 18.0f, -10.0f}, {30.0f, 0.0f, 10.0f}, kShotAttack, 0.5f},
        {{-15.0f, 23.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, kShotDink, 1.0f},
    };
    for (const Case& c : cases) {
        Hold(c.from, 1);
        ball.LaunchShot(c.target, c.shot, c.power);
        Vec3 atNet, at;
        FlyToX(0.0f, atNet);
        FlyToX(c.target.x, at);
        EXPECT_GE(atNet.y, kNetTapeHeight + kBallRadius) << c.from.x << " " << c.from.y;
        EXPECT_NEAR(at.y, 1.0f, 0.2f) << c.from.x;
        EXPECT_NEAR(at.z, c.target.z, 0.2f) << c.from.x;
    }
}

TEST_F(BallLaunch, ServeCrossesTheNetAtItsHeightAndSetsTheSpeedFromPower)
{
    struct Case { int16_t slot; float power; float speed; };
    for (Case c : {Case{27, 0.0f, 55.5f}, Case{27, 1.0f, 166.7f}, Case{26, 1.0f, 194.4f}}) {
        // A wrong value on purpose: the serve must replace it, or the speed ratio below would not
        // hold.
        level.ballScale = 3.0f;  // recomputed from the file's value for every serve
        Hold(Vec3{-90.0f, 12.0f, 10.0f}, 0, c.slot);
        const Vec3 target{60.0f, 3.0f, -20.0f};
        ball.LaunchThroughPoint(target, 25.0f, c.power);
        const float speed = ball.velocity.Length();
        // The speed changes with the scale, so the two are compared as a ratio. At slot 27, full
        // power gives about three times the speed of zero power, and slot 26 is faster still.
        EXPECT_NEAR(speed / ball.GetBallScale(), c.speed / level.ballScaleRead, 0.01f) << c.slot;
        Vec3 atNet;
        FlyToX(0.0f, atNet);
        // The arc is fixed by two points: height 25 in the net plane and the target itself at
        // height 3.
        EXPECT_NEAR(atNet.y, 25.0f, 0.1f);
        Vec3 at;
        FlyToX(60.0f, at);
        EXPECT_NEAR(at.y, 3.0f, 0.1f);
        EXPECT_NEAR(at.z, -20.0f, 0.1f);
    }
}

TEST_F(BallLaunch, ImpossibleArcsDropTheBallAndKeepTheScaleSound)
{
    Hold(Vec3{-90.0f, 12.0f, 10.0f}, 0, 27);
    // Ball and target share x -90, so no flight between them passes the net plane at x 0. The ball
    // then has to drop, and the scale must not take over a broken speed.
    ball.LaunchThroughPoint(Vec3{-90.0f, 0.0f, 30.0f}, 25.0f, 0.5f);  // target straight behind
    EXPECT_TRUE(std::isfinite(ball.velocity.y));
    EXPECT_LT(ball.velocity.y, 0.0f);
    EXPECT_TRUE(std::isfinite(ball.GetBallScale()));
    EXPECT_GE(ball.GetBallScale(), kMinBallScale);

    Place(Vec3{-10.0f, 10.0f, 0.0f}, Vec3{});
    // The straight line from height 10 at x -10 to the sand at x 40 passes x 0 at height 8.
    // Gravity bends a flight above that line, so no arc can go through height 5.
    ball.ArcThroughPoint(Vec3{40.0f, 0.0f, 0.0f}, Vec3{0.0f, 5.0f, 0.0f}, true);  // via below the line
    EXPECT_FLOAT_EQ(ball.velocity.x, 0.0f);
    EXPECT_LT(ball.velocity.y, 0.0f);
    // A flight time of zero must not reach the velocity as a division by zero.
    ball.LaunchToPoint(Vec3{10.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_TRUE(std::isfinite(ball.velocity.x));
}

TEST_F(BallLaunch, BallScaleStaysFiniteWithinItsRange)
{
    const float nan = std::nanf("");
    // The order matters: 1.4 comes last and stays in ballScaleRead, which is the value the NaN
    // check at the end expects to get back.
    for (float read : {0.0f, -2.0f, 1e30f, nan, 1.4f}) {
        level.ballScaleRead = read;
        ball.RestoreBallScale();
        const float s = ball.GetBallScale();
        EXPECT_TRUE(std::isfinite(s)) << read;
        EXPECT_GE(s, kMinBallScale) << read;
        EXPECT_LE(s, kMaxBallScale) << read;
    }
    ball.ReduceBallScale(100.0f);
    EXPECT_FLOAT_EQ(ball.GetBallScale(), kMinBallScale);
    ball.SetBallScale(nan);
    EXPECT_FLOAT_EQ(ball.GetBallScale(), 1.4f);
}

TEST_F(BallLaunch, LandingPredictionMatchesTheSimulatedFlight)
{
    struct Case { Vec3 from, velocity; };
    const Case cases[] = {
        {Vec3{-60.0f, 10.0f, 0.0f}, Vec3{50.0f, 40.0f, 5.0f}},
        {Vec3{30.0f, 25.0f, 20.0f}, Vec3{-80.0f, -10.0f, -30.0f}},
        {Vec3{0.0f, 40.0f, 0.0f}, Vec3{0.0f, 0.0f, 0.0f}},
        {Vec3{-70.0f, 2.0f, -35.0f}, Vec3{20.0f, 90.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        Place(c.from, c.velocity);
        Vec3 predicted;
        float predictedTime = 0.0f;
        // Asks for the moment the ball's centre comes down to height 1, where the sand contact
        // happens. It must run before the flight, which moves the ball. The predicted time is in
        // real seconds, so it is divided by the scale.
        const bool found = ball.Predict(1, 1.0f, &predicted, &predictedTime, nullptr);
        Vec3 at;
        const float flown = FlyToSand(at);
        if (!found) continue;  // a flight into the net from the far side
        // The flight is measured in steps of 0.002 s, so it can differ from the exact time by
        // about one step.
        EXPECT_NEAR(predictedTime / ball.GetBallScale(), flown, 0.005f);
        EXPECT_NEAR(predicted.x, at.x, 0.15f);
        EXPECT_NEAR(predicted.z, at.z, 0.15f);
    }
    Place(Vec3{12.0f, 10.0f, -3.0f}, Vec3{});
    ball.PredictLanding();
    // PredictLanding counts down to height 0, not 1: a fall of 10 takes about 0.45 s.
    EXPECT_NEAR(ball.GetLandingTime(), std::sqrt(196.2f * 10.0f) / 98.1f, 1e-5f);
    EXPECT_FLOAT_EQ(ball.GetLandingPoint().x, 12.0f);
    EXPECT_FLOAT_EQ(ball.GetLandingPoint().z, -3.0f);
    EXPECT_EQ(ball.GetFlightTime(), 0.0f);
    // For a ball at height -5, the term under the square root, 1 - 196.2 * 5, is negative and
    // would give NaN if used as it is.
    Place(Vec3{12.0f, -5.0f, -3.0f}, Vec3{3.0f, -1.0f, 0.0f});  // below the sand
    ball.PredictLanding();
    EXPECT_TRUE(std::isfinite(ball.GetLandingPoint().x));
}

TEST_F(BallLaunch, PredictAnswersNoPointForThePastTheUnreachableAndTheNet)
{
    Vec3 point;
    // Starts at 1, so the zero checked after the first call must have been written by Predict.
    float time = 1.0f;
    Place(Vec3{-30.0f, 10.0f, 0.0f}, Vec3{20.0f, 10.0f, 0.0f});
    EXPECT_FALSE(ball.Predict(3, -40.0f, &point, &time, nullptr));  // behind the ball
    EXPECT_EQ(time, 0.0f);
    // Rising at 10, the ball gains only 100 / 196.2, about half a unit, and never gets near 500.
    EXPECT_FALSE(ball.Predict(0, 500.0f, &point, &time, nullptr));  // too high
    EXPECT_FALSE(ball.Predict(3, 10.0f, &point, &time, nullptr));   // meets the net low
    // Now the ball is at about 49.6 when it passes the net after 1.5 s, and it needs 40 / 20 = 2 s
    // to x 10. With the slower rise above it would have been below the sand by the net.
    Place(Vec3{-30.0f, 10.0f, 0.0f}, Vec3{20.0f, 100.0f, 0.0f});
    ASSERT_TRUE(ball.Predict(3, 10.0f, &point, &time, nullptr));
    EXPECT_FLOAT_EQ(point.x, 10.0f);
    EXPECT_NEAR(time / ball.GetBallScale(), 2.0f, 1e-5f);
    float pitch = 0.0f;
    ASSERT_TRUE(ball.Predict(2, 0.1f, &point, &time, &pitch));
    // A rising ball has a negative pitch.
    EXPECT_LT(pitch, 0.0f);  // still rising
    // Without speed along x, the time to a plane of x would be a division by zero.
    Place(Vec3{-30.0f, 10.0f, 0.0f}, Vec3{0.0f, 10.0f, 0.0f});
    EXPECT_FALSE(ball.Predict(3, 10.0f, &point, &time, nullptr));  // never gets there
}

}  // namespace
}  // namespace balltest
