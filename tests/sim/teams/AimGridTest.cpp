/*
 * Checks the grid that turns a stick push into a target point on the court. Stick directions
 * become bits, the bits choose a cell, and the cell gives a point that is mirrored for the other
 * end. Cells are numbered row by row, three to a row, with row 0 nearest the net at x = 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.h"
#include "sim/teams/StickBits.h"

namespace {

TEST(AimGridTest, StickBitsFollowTheCameraReference)
{
    struct Case { int sx, sy; Vec3 f; bool alternate; StickBits bits; };
    Vec3 side, serveLeft;
    side.Set(0, 0, 1);
    serveLeft.Set(-1, 0, 0);
    // sy -1 gives the bit that lies along f, and sx the one across it; alternate swaps the x bits
    // for their Alt forms.
    const Case cases[] = {
        {1, 0, side, false, kStickPlusX},
        {0, -1, side, false, kStickPlusZ},
        {0, -1, serveLeft, false, kStickMinusX},
        {1, 0, serveLeft, false, kStickPlusZ},
        {1, 0, side, true, kStickPlusXAlt},
        {-1, 0, side, true, kStickMinusXAlt},
        {1, -1, side, false, kStickPlusX | kStickPlusZ},
        {0, 0, side, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StickBitsFromDirection(c.sx, c.sy, c.f, c.alternate), c.bits) << c.sx << "," << c.sy;
}

TEST(AimGridTest, StickCellsAndMirroredAim)
{
    EXPECT_EQ(StickToZone(0, 5), 7);
    EXPECT_EQ(StickToZone(0, 3), 4);
    // kStickPlusXAlt takes the last of the five rows and kStickMinusZ column 2: 4 x 3 + 2 = 14.
    EXPECT_EQ(StickToZone(kStickMinusZ | kStickPlusXAlt, 5), 14);
    EXPECT_EQ(StickToZone(kStickMinusXAlt, 5), 1);
    EXPECT_EQ(StickToZone(kStickMinusX | kStickPlusZ, 3), 0);

    Vec3 aim;
    EXPECT_EQ(AimPointFromStick(aim, false, kStickMinusX, 1, 5), 7);
    EXPECT_FLOAT_EQ(aim.x, 40.0f);
    EXPECT_NEAR(aim.z, 0.0f, 1e-6);
    // The -1 flips the x of the point, while the cell number stays 7.
    EXPECT_EQ(AimPointFromStick(aim, false, 0, -1, 5), 7);
    EXPECT_FLOAT_EQ(aim.x, -40.0f);
    // A side stick gives the same world z from both ends.
    Vec3 left, right;
    AimPointFromStick(left, true, kStickPlusZ, -1, 5);
    AimPointFromStick(right, true, kStickPlusZ, 1, 5);
    EXPECT_FLOAT_EQ(left.z, right.z);
}

TEST(AimGridTest, CellPointsAndBallZones)
{
    Vec3 p;
    // Five rows share 80 units, so the middle of row 0 is at 8 and that of row 4 at 72. Columns
    // are 80 / 3 wide, the middle one centred on z = 0.
    ZoneToCourtPoint(0, 5, p);
    EXPECT_FLOAT_EQ(p.x, 8.0f);
    EXPECT_FLOAT_EQ(p.z, -26.666668f);
    ZoneToCourtPoint(14, 5, p);
    EXPECT_FLOAT_EQ(p.x, 72.0f);
    EXPECT_FLOAT_EQ(p.z, 26.666664f);
    Vec3 ball;
    // Columns turn round with the half: z 20 at negative x and z -20 at positive x are both column
    // 0.
    ball.Set(-10, 0, 20);
    EXPECT_EQ(BallZoneOf(ball, 3), 0);
    ball.Set(79, 0, -20);
    EXPECT_EQ(BallZoneOf(ball, 3), 2 * 3 + 0 + 3 * 0);  // row 2 (x < 3 x 26.67), column 0
}

TEST(AimGridTest, RandomZonesStayInTheirRowsAndUnknownKindsWriteNothing)
{
    SeedRandom(11);
    for (int i = 0; i < 200; ++i) {
        Vec3 p;
        // Cells 6 to 14 are rows 2 to 4 of five, and the middle of row 2 is at x = 2.5 x 16 = 40.
        const uint8_t deep = PickRandomZone(&p, 0, 0);
        EXPECT_GE(deep, 6);
        EXPECT_LE(deep, 14);
        EXPECT_GE(p.x, 40.0f);
        const uint8_t mid = PickRandomZone(&p, 4, 0);
        EXPECT_GE(mid, 3);
        EXPECT_LE(mid, 11);
        EXPECT_LE(PickRandomZone(&p, 5, 1), 8);
    }
    Vec3 untouched;
    untouched.Set(1, 2, 3);
    EXPECT_EQ(PickRandomZone(&untouched, 6, 0), kNoAimCell);
    EXPECT_EQ(untouched.x, 1);
    EXPECT_EQ(untouched.z, 3);
}

TEST(AimGridTest, MinimumNetDistances)
{
    const float expected[] = {15.5f, 10, 15, 35, 10, 10, 0, 15, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(MinNetDistance(k), expected[k]) << k;
    EXPECT_EQ(MinNetDistance(-1), 0.0f);
}

}  // namespace
