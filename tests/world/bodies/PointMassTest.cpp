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
    const struct {
        float gap, length;
    } cases[] = {{2.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        Vec3 a{0, 0, 0}, b{c.gap, 0, 0};
        DistanceConstraint(a, b, c.length * c.length);
        const float after = b.x - a.x;
        EXPECT_LE(std::fabs(after - c.length), std::fabs(c.gap - c.length) + 1e-6f) << c.gap;
        EXPECT_FLOAT_EQ(a.x + b.x, c.gap);  // both move alike
        Vec3 free{0, c.gap, 0};
        const Vec3 anchor{0, 0, 0};
        AnchoredDistanceConstraint(free, anchor, c.length * c.length);
        EXPECT_LE(std::fabs(free.y - c.length), std::fabs(c.gap - c.length) + 1e-6f) << c.gap;
        if (c.gap == c.length) {
            EXPECT_FLOAT_EQ(free.y, c.length);
        }
    }
    Vec3 a{0, 0, 0};
    PullToward(a, Vec3{10, 0, -4}, 0.25f);
    EXPECT_FLOAT_EQ(a.x, 2.5f);
    EXPECT_FLOAT_EQ(a.z, -1.0f);
}
