/*
 * Checks a command's defaults and its fixed-size byte record, which is also carried inside an
 * action. A sample command is reset, written and read back, or written and then damaged to see
 * that reading refuses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sim/athletes/PlayerAction.h"
#include "sim/athletes/PlayerCommand.h"

namespace {

// The fields that the reset test checks hold values other than the defaults here, so a field that
// Reset skipped would show.
PlayerCommand SampleCommand()
{
    PlayerCommand c;
    c.kind = CmdReceive;
    c.animation = 21;
    c.facing.Set(0.6f, 0.8f);
    c.gait = 1;
    c.target.Set(-30.0f, 0.0f, 12.5f);
    c.travelFacing.Set(-1.0f, 0.0f);
    c.targetPlayer = 3;
    c.flightTime = 1.25f;
    c.chained = 1;
    c.canReach = 0;
    c.contactPoint.Set(-28.0f, 10.0f, 13.0f);
    return c;
}

}  // namespace

TEST(PlayerCommand, ResetGivesTheDefaults)
{
    PlayerCommand c = SampleCommand();
    c.Reset(CmdMove);
    EXPECT_EQ(c.kind, CmdMove);
    EXPECT_EQ(c.animation, -1);
    EXPECT_EQ(c.gait, -1);
    EXPECT_EQ(c.targetPlayer, kNoTargetPlayer);
    EXPECT_EQ(c.canReach, 1);
    EXPECT_EQ(c.chained, 0);
    EXPECT_FLOAT_EQ(c.facing.z, 1.0f);
    EXPECT_FLOAT_EQ(c.travelFacing.z, 1.0f);
    EXPECT_FLOAT_EQ(c.flightTime, 0.0f);
}

TEST(PlayerCommand, WireLayoutRoundTrips)
{
    uint8_t bytes[kPlayerCommandSize];
    SampleCommand().Write(bytes);
    // A few fields at their wire offsets, little-endian.
    EXPECT_EQ(bytes[0], CmdReceive);
    EXPECT_EQ(bytes[4], 21);
    EXPECT_EQ(bytes[48], 3);
    // The two flags are neighbours and hold opposite values, so swapping them would fail.
    EXPECT_EQ(bytes[56], 1);
    EXPECT_EQ(bytes[57], 0);
    float flight;
    // Copied, not cast, because the byte array need not be aligned for a float.
    std::memcpy(&flight, bytes + 52, 4);
    EXPECT_FLOAT_EQ(flight, 1.25f);

    PlayerCommand back;
    ASSERT_TRUE(back.Read(bytes));
    EXPECT_EQ(back.kind, CmdReceive);
    EXPECT_EQ(back.animation, 21);
    EXPECT_FLOAT_EQ(back.contactPoint.y, 10.0f);
    EXPECT_FLOAT_EQ(back.target.z, 12.5f);
    EXPECT_FLOAT_EQ(back.travelFacing.x, -1.0f);

    PlayerAction action;
    action.command = back;
    action.position.Set(1, 2, 3);
    uint8_t actionBytes[kPlayerActionSize];
    action.Write(actionBytes);
    PlayerAction actionBack;
    ASSERT_TRUE(actionBack.Read(actionBytes));
    EXPECT_FLOAT_EQ(actionBack.position.z, 3.0f);
}

TEST(PlayerCommand, ReadRefusesRecordsThatWouldIndexPastTheTables)
{
    struct Case {
        size_t offset;
        uint8_t value;
    };
    // One byte of a good record changes at a time, so nothing else can cause the refusal. Offset 5
    // is the high byte of the clip number; the low byte at 4 stays 21, or 0x15.
    const Case cases[] = {
        {0, 11},    // kind past the handler table
        {5, 0x7f},  // clip slot 0x7f15 past the bank
        {20, 5},    // gait past the five speeds
        {48, 5},    // athlete slot past 4
    };
    for (const Case& c : cases) {
        uint8_t bytes[kPlayerCommandSize];
        SampleCommand().Write(bytes);
        bytes[c.offset] = c.value;
        PlayerCommand back;
        EXPECT_FALSE(back.Read(bytes)) << "offset " << c.offset;
        EXPECT_EQ(back.kind, CmdNone);
    }
    uint8_t bytes[kPlayerCommandSize];
    SampleCommand().Write(bytes);
    float nan = std::nanf("");
    // A NaN makes ordinary comparisons false, so a plain "too large" test would let it through.
    std::memcpy(bytes + 24, &nan, 4);
    PlayerCommand back;
    EXPECT_FALSE(back.Read(bytes));
}
