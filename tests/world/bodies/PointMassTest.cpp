#include <gtest/gtest.h>

#include <cmath>

#include "world/bodies/PointMass.h"

TEST(PointMass, VerletStepDampsAndCanRest)
{
    Vec3 p{1, 2, 3}, prev{1, 2, 2};
    EXPECT_TRUE(VerletStep(p, prev, -0.5f, false));
    EXPECT_FLOAT_EQ(prev.z, 3.0f);
    EXPECT_FLOAT_EQ(p.z, 1.999f * 3.0f - 0.999f * 2.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f - 0.5f);
    // A point that hardly moved stays when resting is allowed.
    Vec3 q{1, 1, 1}, qPrev{1.005f, 0.995f, 1.0f};
    EXPECT_FALSE(VerletStep(q, qPrev, -1.0f, true));
    EXPECT_FLOAT_EQ(q.y, 1.0f);
    EXPECT_FLOAT_EQ(qPrev.y, 0.995f);
}

TEST(PointMass, DistanceRulesMoveTowardTheRestLength)
{
    // The correction is L^2 / (d.d + L^2) - 0.5 of the gap: each of two points moves by
    // it, an anchored point by twice it. Gaps of 2 and 0.5 at length 1 both end at 0.8.
    const struct {
        float gap, length, correction, aAfter, bAfter, anchoredAfter;
    } cases[] = {
        {2.0f, 1.0f, -0.3f, 0.6f, 1.4f, 0.8f},
        {0.5f, 1.0f, 0.3f, -0.15f, 0.65f, 0.8f},
        {1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        Vec3 a{0, 0, 0}, b{c.gap, 0, 0};
        EXPECT_FLOAT_EQ(PointMassCorrection(Vec3{c.gap, 0, 0}, c.length * c.length), c.correction) << c.gap;
        DistanceConstraint(a, b, c.length * c.length);
        EXPECT_FLOAT_EQ(a.x, c.aAfter) << c.gap;
        EXPECT_FLOAT_EQ(b.x, c.bAfter) << c.gap;
        EXPECT_FLOAT_EQ(a.y, 0.0f);
        Vec3 free{0, c.gap, 0};
        const Vec3 anchor{0, 0, 0};
        AnchoredDistanceConstraint(free, anchor, c.length * c.length);
        EXPECT_FLOAT_EQ(free.y, c.anchoredAfter) << c.gap;
        EXPECT_FLOAT_EQ(free.x, 0.0f);
    }
    Vec3 a{0, 0, 0};
    PullToward(a, Vec3{10, 0, -4}, 0.25f);
    EXPECT_FLOAT_EQ(a.x, 2.5f);
    EXPECT_FLOAT_EQ(a.z, -1.0f);
}
