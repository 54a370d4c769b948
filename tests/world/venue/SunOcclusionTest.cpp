#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/BodyOccluder.h"

#include <gtest/gtest.h>

TEST(SunOcclusion, BallBodiesAndNetHideTheSun)
{
    Net net;
    net.InitSimulation();
    const Vec3 sun{-60, 60, 10};
    const Vec3 eye{60, 5, 10};  // looking up across the net at the sun
    const std::vector<const SunOccluder*> none;
    EXPECT_FALSE(Arena::IsSunOccluded(sun, eye, nullptr, nullptr, none)) << "no net: nothing occludes";

    // The ball on the line between them, and beside it.
    const Vec3 onLine{0, 32.5f, 10.5f};
    const Vec3 aside{0, 32.5f, 13};
    EXPECT_TRUE(Arena::IsSunOccluded(sun, eye, &net, &onLine, none));
    EXPECT_FALSE(Arena::IsSunOccluded(sun, eye, &net, &aside, none));

    // A body across the line; with the eye above 33 only the ball counts.
    Aabb box;
    box.Reset();
    box.Extend(Vec3{20, 0, 8});
    box.Extend(Vec3{24, 25, 12});
    const BoxOccluder body(box);
    const std::vector<const SunOccluder*> bodies{&body};
    EXPECT_TRUE(Arena::IsSunOccluded(sun, eye, &net, nullptr, bodies));
    EXPECT_FALSE(Arena::IsSunOccluded(sun, Vec3{60, 34, 10}, &net, nullptr, bodies));
    const BodyOccluder absent(nullptr);
    EXPECT_FALSE(absent.SegmentHits(sun, eye));

    // Through a knot of the net, and through one of its holes.
    EXPECT_TRUE(Arena::IsSunOccluded(Vec3{-60, 15, 4}, Vec3{60, 15, 4}, &net, nullptr, none));
    EXPECT_FALSE(Arena::IsSunOccluded(Vec3{-60, 16, 3}, Vec3{60, 16, 3}, &net, nullptr, none));
}

TEST(ArenaState, CrowdMoodFromOutsideIsClampedAndEmptyArenaIsQuiet)
{
    Arena arena;
    arena.SetCrowdMood(52);
    EXPECT_EQ(arena.crowdMood, 2);
    arena.SetCrowdMood(-4);
    EXPECT_EQ(arena.crowdMood, 0);
    arena.SetCrowdMood(1);
    EXPECT_EQ(arena.crowdMood, 1);
    // With nothing loaded the step and the collision are harmless.
    arena.Update(0.5f);
    Vec3 point, normal;
    EXPECT_FALSE(arena.CollideSphere(Vec3{150, 0.5f, 150}, 1, point, normal));
    EXPECT_FALSE(arena.LoadCollision("No such venue"));
}
