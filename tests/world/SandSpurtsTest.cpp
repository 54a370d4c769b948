/*
 * Checks the sand spurts' global pointer, the limits on strength, the choice of slot in a full
 * table and the flight of one spurt. Each test builds its own SandSpurts, so slots start unused.
 */
#include "world/SandSpurts.h"

#include <gtest/gtest.h>

TEST(SandSpurts, PublishesItselfWhileItLives)
{
    {
        SandSpurts spurts;
        EXPECT_EQ(GetSandSpurts(), &spurts);
    }
    EXPECT_EQ(GetSandSpurts(), nullptr);
}

TEST(SandSpurts, SpawnClampsStrengthAndIgnoresWeakHits)
{
    SandSpurts spurts;
    spurts.Spawn(1, 2, 0.5f);
    EXPECT_FALSE(spurts.slots[0].active);
    spurts.Spawn(1, 2, 250.0f);
    EXPECT_TRUE(spurts.slots[0].active);
    // Rise grows as 0.22 x strength, so 22 is the value for 100; an unclamped 250 would give 55.
    EXPECT_FLOAT_EQ(spurts.slots[0].upperRise, 22.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].lowerRise, 7.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].originX, 1.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].originZ, 2.0f);
}

TEST(SandSpurts, FullTableReusesTheOldestSlot)
{
    SandSpurts spurts;
    for (int i = 0; i < kSpurtSlots; ++i) spurts.Spawn(0, 0, 100);
    spurts.Spawn(5, 5, 100);  // all of age 0: slot 0
    EXPECT_FLOAT_EQ(spurts.slots[0].originX, 5.0f);
    // The ages are rotated so that the oldest slot is neither the first nor the last.
    for (int i = 0; i < kSpurtSlots; ++i) spurts.slots[i].age = 0.1f + 0.02f * ((i + 3) % kSpurtSlots);
    // Slot 6 has (6 + 3) % 10 = 9, the greatest age.
    spurts.Spawn(7, 7, 100);
    EXPECT_FLOAT_EQ(spurts.slots[6].originX, 7.0f);
    EXPECT_FLOAT_EQ(spurts.slots[6].age, 0.0f);
}

TEST(SandSpurts, BallisticPathAndEnd)
{
    SandSpurts spurts;
    spurts.Spawn(3, 4, 50);
    spurts.Update(0.1f);
    const SpurtSlot& slot = spurts.slots[0];
    EXPECT_TRUE(slot.active);
    // The height is 11 x 0.1 - 49.05 x 0.1 x 0.1 = 1.1 - 0.4905.
    EXPECT_NEAR(slot.centreY, 0.6095f, 1e-4f);
    EXPECT_NEAR(slot.size, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(slot.centreX, 3.0f);
    EXPECT_FLOAT_EQ(slot.centreZ, 4.0f);
    // Strength 50 lands after 0.22 x 50 / 49.05 s, about 0.224 s.
    spurts.Update(0.12f);
    EXPECT_TRUE(slot.active);
    spurts.Update(0.01f);
    EXPECT_FALSE(slot.active);
}
