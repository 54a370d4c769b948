/*
 * Flies the ball through Simulate and Update and checks bounces, sub-steps, broken numbers and the
 * moment a hand takes the ball. Simulate moves the ball and collides it, and is stepped finely to
 * catch a single contact. Update wraps a whole step, including the touch slots. The contact stays
 * on the ball until it is reset, so loops clear it before each step and stop at the first kind
 * they see.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

class BallFlight : public BallTest {};

TEST_F(BallFlight, DropFromTenBouncesWithSandRestitutionAndSettles)
{
    Place(Vec3{0.0f, 10.0f, 60.0f}, Vec3{});
    Vec3 at;
    FlyToSand(at);
    // The centre falls from 10 to 1, the ball's radius, so the drop is 9. With gravity 98.1 the
    // impact speed is about 42, and 0.35 of it, 14.7, comes back.
    const float impact = std::sqrt(2.0f * kGravity * 9.0f);
    EXPECT_NEAR(ball.velocity.y, 0.35f * impact, 0.5f);
    EXPECT_NEAR(ball.position.y, 1.0f, 0.01f);
    EXPECT_EQ(world.spurts, 1);
    // About ten ball seconds, enough for the bounces to die out.
    for (int i = 0; i < 600; ++i) ball.Simulate(kStep, obstacles);
    EXPECT_NEAR(ball.position.y, 1.0f, 0.05f);
    EXPECT_LT(ball.velocity.Length(), 1.0f);
    EXPECT_TRUE(std::isfinite(ball.position.y));
}

TEST_F(BallFlight, GroundSubStepHalvesHorizontalSpeed)
{
    Place(Vec3{0.0f, 1.2f, 60.0f}, Vec3{20.0f, -5.0f, -8.0f});
    Vec3 at;
    FlyToSand(at);
    // 20 * 0.99 * 0.5 is 9.9. Plain halving would give 10.0, outside the tolerance, so the 0.99 is
    // tested too.
    EXPECT_NEAR(ball.velocity.x, 20.0f * 0.99f * 0.5f, 0.05f);
    EXPECT_NEAR(ball.velocity.z, -8.0f * 0.99f * 0.5f, 0.05f);
    EXPECT_GT(ball.velocity.y, 0.0f);
}

TEST_F(BallFlight, SubStepsKeepTheTravelNearATenthOfAUnit)
{
    struct Case { float speed, dt; };
    for (Case c : {Case{100.0f, 0.01f}, Case{300.0f, 0.0166f}, Case{20.0f, 0.05f}}) {
        Place(Vec3{-50.0f, 50.0f, 0.0f}, Vec3{0.0f, 0.0f, c.speed});
        // The net is asked once per sub-step, which makes this counter a count of sub-steps. The
        // ball flies at x -50 and height 50, clear of the obstacles.
        obstacles.netCalls = 0;
        ball.Simulate(c.dt, obstacles);
        // 100 * 0.01 is one unit of travel, so 10 sub-steps; 300 * 0.0166 is 4.98 units, so about
        // 50. The tolerance leaves room for rounding and for the speed gravity adds.
        const float expected = c.speed * c.dt / 0.1f;
        EXPECT_NEAR(obstacles.netCalls, expected, expected * 0.05f + 1.0f) << c.speed;
        EXPECT_EQ(obstacles.meshUpdates > 0, true);
    }
}

TEST_F(BallFlight, BouncesOffPostsVenueAndChair)
{
    // The speed along the obstacle's normal after the bounce (gravity bends the
    // other components on the way).
    struct Case {
        const char* what;
        Vec3 from, velocity;
        int kind;
        Vec3 normal;
        float after;
    };
    obstacles.venueWall = true;
    obstacles.chair = true;
    obstacles.chairBox.min = Vec3{-3.0f, 0.0f, -64.0f};
    obstacles.chairBox.max = Vec3{3.0f, 25.0f, -56.0f};
    // About 0.65 of the impact speed comes back: 30 gives 19.5 and 40 gives 26. The balls falling
    // at 20 gain a little speed before they touch, so slightly more than 13 is expected. The venue
    // plane at z -150 is out of reach of the other cases.
    const Case cases[] = {
        {"post side", Vec3{0.0f, 10.0f, 47.0f}, Vec3{0.0f, 0.0f, 30.0f}, kContactPost, Vec3{0.0f, 0.0f, -1.0f}, 19.5f},
        {"post top", Vec3{0.0f, 27.6f, 51.34f}, Vec3{0.0f, -20.0f, 0.0f}, kContactPost, Vec3{0.0f, 1.0f, 0.0f}, 13.4f},
        {"venue", Vec3{100.0f, 50.0f, -145.0f}, Vec3{0.0f, 0.0f, -40.0f}, kContactVenue, Vec3{0.0f, 0.0f, 1.0f}, 26.0f},
        {"chair top", Vec3{0.0f, 26.2f, -60.0f}, Vec3{0.0f, -20.0f, 0.0f}, kContactChair, Vec3{0.0f, 1.0f, 0.0f}, 13.2f},
    };
    for (const Case& c : cases) {
        Place(c.from, c.velocity);
        int seen = kContactNone;
        // Stops at the first contact, because the reset in the next round would erase it and more
        // gravity would change the speed checked below.
        for (int i = 0; i < 400 && seen == kContactNone; ++i) {
            ball.contact.Reset();
            ball.Simulate(0.002f, obstacles);
            if (ball.contact.kind != kContactNone) seen = ball.contact.kind;
        }
        EXPECT_EQ(seen, c.kind) << c.what;
        EXPECT_NEAR(ball.velocity.Dot(c.normal), c.after, 0.6f) << c.what;
    }
}

TEST_F(BallFlight, NetIsAskedEverySubStepAndItsBounceHolds)
{
    obstacles.wall = true;
    Place(Vec3{-10.0f, 15.0f, 0.0f}, Vec3{40.0f, 0.0f, 0.0f});
    int seen = kContactNone;
    for (int i = 0; i < 400 && seen == kContactNone; ++i) {
        ball.contact.Reset();
        ball.Simulate(0.002f, obstacles);
        seen = ball.contact.kind;
    }
    EXPECT_EQ(seen, kContactNetMesh);
    EXPECT_LT(ball.velocity.x, 0.0f);
    // The wall answers from x -1 on, so a negative x shows that the ball turned back on its own
    // side and did not slip through.
    EXPECT_LT(ball.position.x, 0.0f);
}

TEST_F(BallFlight, BodiesStopTheBallOnlyInAMatchAndNotForSlotHolders)
{
    world.athletes[0].body = true;
    // The body's sphere then has its middle at x 30 and height 10. With radius 3 plus the ball's
    // 1, contact starts at x 26, half a unit from where the ball is placed.
    world.athletes[0].animator.position = Vec3{30.0f, 0.0f, 0.0f};
    auto fly = [&] {
        Place(Vec3{25.5f, 10.0f, 0.0f}, Vec3{40.0f, 0.0f, 0.0f});
        // 0.4 s carry a free ball 16 units, past the whole body, while it falls from 10 to about
        // 2.2. It does not reach the sand at height 1, so no contact means that the body let it
        // through.
        for (int i = 0; i < 200; ++i) {
            ball.contact.Reset();
            ball.Simulate(0.002f, obstacles);
            if (ball.contact.kind != kContactNone) return ball.contact.kind;
        }
        // The cast matches the type of contact.kind; a lambda without a stated return type needs
        // the same type from each return.
        return static_cast<int32_t>(kContactNone);
    };
    EXPECT_EQ(fly(), kContactBody);
    EXPECT_EQ(ball.contact.toucher, world.Key(0));
    EXPECT_NEAR(ball.velocity.x, -8.0f, 1.0f);  // restitution 0.2

    ball.TakeTouchSlot(world.Key(0), false);
    EXPECT_EQ(fly(), kContactNone);
    // Frees the slot first, so that the last check depends on the drill mode alone.
    ball.ReleaseTouchSlots();

    ball.Init(false, nullptr, &level);
    EXPECT_EQ(fly(), kContactNone);
}

TEST_F(BallFlight, RunawayVelocitiesBecomeAStraightDropAndPositionsStayFinite)
{
    const float nan = std::nanf("");
    for (Vec3 v : {Vec3{1000.0f, 0.0f, 0.0f}, Vec3{0.0f, -2000.0f, 0.0f}, Vec3{nan, 0.0f, 0.0f},
                   Vec3{0.0f, 0.0f, INFINITY}}) {
        Place(Vec3{10.0f, 20.0f, 5.0f}, v);
        ball.Update(kStep / ball.GetBallScale(), obstacles);
        EXPECT_TRUE(std::isfinite(ball.position.x) && std::isfinite(ball.position.y) && std::isfinite(ball.position.z));
        // The sideways speed must be dropped before the ball is moved, or x would leave 10 within
        // this one step.
        EXPECT_NEAR(ball.position.x, 10.0f, 0.2f);
        EXPECT_LT(ball.velocity.y, 0.0f);
    }
    // Relies on the updates above having left a finite position to go back to.
    Place(Vec3{nan, 20.0f, 0.0f}, Vec3{});
    ball.Update(kStep, obstacles);  // a broken position goes back to the last good one
    EXPECT_TRUE(std::isfinite(ball.position.x));
    ball.Update(nan, obstacles);    // and a broken step does not fly
    EXPECT_TRUE(std::isfinite(ball.position.y));
}

TEST_F(BallFlight, CylinderAndBoxTests)
{
    Vec3 point, normal;
    const Vec3 up{0.0f, 1.0f, 0.0f};
    Place(Vec3{1.5f, 5.0f, 0.0f}, Vec3{});
    // The radii add up to 0.62 + 1 = 1.62, so a ball at x 1.5 touches the side and one at 1.7 does
    // not.
    ASSERT_TRUE(ball.CollideCylinder(Vec3{}, up, 10.0f, 0.62f, point, normal));
    EXPECT_NEAR(normal.x, 1.0f, 1e-5f);
    EXPECT_NEAR(point.x, 0.62f, 1e-5f);
    Place(Vec3{1.7f, 5.0f, 0.0f}, Vec3{});
    EXPECT_FALSE(ball.CollideCylinder(Vec3{}, up, 10.0f, 0.62f, point, normal));
    Place(Vec3{0.2f, 10.5f, 0.0f}, Vec3{});
    ASSERT_TRUE(ball.CollideCylinder(Vec3{}, up, 10.0f, 0.62f, point, normal));
    EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    // At the end cap the point is the ball's own lowest point, 10.5 - 1 = 9.5, and not the cap's
    // height of 10.
    EXPECT_NEAR(point.y, 9.5f, 1e-5f);

    const Vec3 lo{0.0f, 0.0f, 0.0f}, hi{4.0f, 4.0f, 4.0f};
    struct Case { Vec3 at; bool hit; Vec3 normal; };
    // A hit needs the centre in front of one face and less than a radius away. In the edge case it
    // lies beyond two faces, and the edge itself is about 1.13 away.
    const Case cases[] = {
        {Vec3{2.0f, 2.0f, 4.5f}, true, Vec3{0.0f, 0.0f, 1.0f}},
        {Vec3{2.0f, -0.5f, 2.0f}, true, Vec3{0.0f, -1.0f, 0.0f}},
        {Vec3{4.8f, 2.0f, 2.0f}, true, Vec3{1.0f, 0.0f, 0.0f}},
        {Vec3{4.8f, 4.8f, 2.0f}, false, Vec3{}},  // an edge region
        {Vec3{6.0f, 2.0f, 2.0f}, false, Vec3{}},
    };
    for (const Case& c : cases) {
        Place(c.at, Vec3{});
        ASSERT_EQ(ball.CollideBox(lo, hi, point, normal), c.hit);
        // On a miss, normal may still hold the answer of an earlier case, so it is not compared.
        if (!c.hit) continue;
        EXPECT_EQ(normal.x, c.normal.x);
        EXPECT_EQ(normal.y, c.normal.y);
        EXPECT_EQ(normal.z, c.normal.z);
    }
}

TEST_F(BallFlight, BallReachingAHandNeitherMovesNorSounds)
{
    AnimationClip stroke = MakeClip(1, kClipEventPoint, 10);
    FakeAthlete& a = world.athletes[0];
    a.animator.current.clip = &stroke;
    a.animator.position = Vec3{-20.0f, 0.0f, 0.0f};
    a.hand = Vec3{-20.0f, 12.0f, 1.0f};
    Place(Vec3{-20.0f, 11.0f, 0.0f}, Vec3{0.0f, -20.0f, 0.0f});
    ball.TakeTouchSlot(world.Key(0), false);
    // The hit is only stored here. The first update brings the ball to the hand's height, and the
    // second one runs the stroke.
    ball.SetPendingShot(Vec3{40.0f, 0.0f, 0.0f}, kShotBump, 0.5f);
    a.ballAtHand = true;
    ball.Update(kStep / ball.GetBallScale(), obstacles);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotReached | SlotInReach);
    EXPECT_FLOAT_EQ(ball.position.y, 12.0f);
    EXPECT_FLOAT_EQ(ball.handOffset, 1.0f);
    EXPECT_EQ(ball.contact.kind, kContactNone);
    EXPECT_TRUE(world.effects.empty());

    ball.Update(kStep / ball.GetBallScale(), obstacles);  // the hit runs
    EXPECT_EQ(ball.touchSlots[0].flags, kSlotAfterStroke);
    // The stored hit is used up by the stroke, so a later update cannot run it again.
    EXPECT_EQ(ball.hitKind, static_cast<uint32_t>(HitNone));
    EXPECT_EQ(ball.contact.kind, kContactStroke);
    EXPECT_GT(ball.velocity.x, 0.0f);
    EXPECT_FALSE(ball.HasBounced());
    // It counts as an attack although the pending shot is a bump.
    EXPECT_EQ(world.statistics.lastKind, kCountAttack);
    EXPECT_EQ(world.statistics.GetPlayerTotal(0, 0, kCountAttack, kCountAttempts), 1);
    EXPECT_EQ(world.effects.size(), 1u);
}

TEST_F(BallFlight, ReachedSlotWithoutAPendingHitDropsBack)
{
    AnimationClip stroke = MakeClip(2, kClipEventPoint, 10);
    FakeAthlete& a = world.athletes[1];
    a.animator.current.clip = &stroke;
    a.animator.position = Vec3{-20.0f, 0.0f, 0.0f};
    a.hand = Vec3{-20.0f, 10.0f, 0.0f};
    a.ballAtHand = true;
    // No pending shot is set, so the slot is reached in the first update but has nothing to run in
    // the second, and its flags go back to 0.
    Place(Vec3{-20.0f, 10.0f, 0.0f}, Vec3{});
    ball.TakeTouchSlot(world.Key(1), false);
    ball.Update(kStep, obstacles);
    EXPECT_TRUE(ball.IsReachedBy(world.Key(1)));
    ball.Update(kStep, obstacles);
    EXPECT_EQ(ball.touchSlots[0].flags, 0);
}

}  // namespace
}  // namespace balltest
