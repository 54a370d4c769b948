#include "platform/Random.h"

#include <gtest/gtest.h>

TEST(Random, FollowsTheClassicCLibrarySequence)
{
    // The first values of the classic C library's rand() after srand(1) and srand(42).
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
    EXPECT_EQ(NextRandom(), 18467);
    EXPECT_EQ(NextRandom(), 6334);
    SeedRandom(42);
    EXPECT_EQ(NextRandom(), 175);
}

TEST(Random, StaysWithinItsRange)
{
    SeedRandom(12345);
    for (int i = 0; i < 100000; ++i) {
        int value = NextRandom();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kRandomMax);
    }
}
