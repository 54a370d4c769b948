/*
 * Checks where Formation sends an athlete for a given phase of play and ball zone.
 * InitFormationTables has to fill the tables first; TargetPoint then gives the point for the
 * position, or leaves x and z alone when the phase does not accept the zone.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sim/teams/Formation.h"

namespace {

struct TargetCase {
    int position;
    int phase;
    uint8_t zone;
    float x, z;
};

class FormationTest : public ::testing::Test {
protected:
    void SetUp() override { formation.InitFormationTables(); }
    Formation formation;
};

TEST_F(FormationTest, TablesGiveTheCourtPointsOfEachPhaseAndZone)
{
    // Position 0 has its points at negative z and position 1 at positive z. Zones are bits that
    // can be combined: 6 is 4 + 2 and 24 is 16 + 8.
    const TargetCase cases[] = {
        {0, kPhaseServe, 1, 110, -20},  {1, kPhaseServe, 7, 60, 20},
        {0, kPhaseReception, 1, 60, -20}, {1, kPhaseReception, 8, 78, 20},
        {0, kPhaseReception, 6, 45, -29},  // midpoint of short and negative side
        {1, kPhaseReception, 24, 69, 29},
        {0, kPhaseCover, 1, 60, -30},   {0, kPhaseCover, 2, 45, -30},   {1, kPhaseCover, 16, 60, 40},
        {0, kPhaseCover, 12, 67.5f, -35},
        {0, kPhaseApproach, 3, 40, -25}, {1, kPhaseApproach, 0, 40, 25},
        {0, kPhaseDefence, 1, 45, -20}, {0, kPhaseDefence, 2, 25, -20}, {1, kPhaseDefence, 4, 26, 15},
        {0, kPhaseDefence, 16, 26, -15}, {1, kPhaseDefence, 18, 39.5f, 17.5f},
    };
    for (const TargetCase& c : cases) {
        Vec3 out;
        // No case expects these values, so a coordinate left unwritten fails.
        out.Set(-1, 5, -1);
        formation.TargetPoint(static_cast<int8_t>(c.position), out, c.phase, c.zone);
        EXPECT_FLOAT_EQ(out.x, c.x) << "phase " << c.phase << " zone " << int(c.zone);
        EXPECT_FLOAT_EQ(out.z, c.z) << "phase " << c.phase << " zone " << int(c.zone);
        EXPECT_EQ(out.y, 0.0f);
    }
}

TEST_F(FormationTest, ZonesThePhaseDoesNotAcceptLeaveThePoint)
{
    // No bit at all, and combinations such as 3 = 1 + 2 or 30 = 2 + 4 + 8 + 16. Even for these y
    // is set to 0.
    for (uint8_t zone : {0, 3, 5, 7, 9, 17, 30, 255}) {
        for (int phase : {kPhaseReception, kPhaseCover, kPhaseDefence}) {
            Vec3 out;
            out.Set(11, 7, 13);
            formation.TargetPoint(0, out, phase, zone);
            EXPECT_EQ(out.x, 11);
            EXPECT_EQ(out.z, 13);
            EXPECT_EQ(out.y, 0);
        }
    }
}

TEST_F(FormationTest, ShortDefenceOfVariantZeroShiftsAtRandomBothWays)
{
    formation.variant = 0;
    // The fixed seed repeats the same 40 draws in each run, so finding both sides does not depend
    // on luck.
    SeedRandom(3);
    bool sawPlus = false, sawMinus = false;
    for (int i = 0; i < 40; ++i) {
        Vec3 out;
        formation.TargetPoint(1, out, kPhaseDefence, kZoneShort);
        EXPECT_FLOAT_EQ(out.x, 30);
        ASSERT_TRUE(out.z == 10 || out.z == -10);
        sawPlus |= out.z > 0;
        sawMinus |= out.z < 0;
    }
    EXPECT_TRUE(sawPlus && sawMinus);
}

TEST_F(FormationTest, BlendEndsAreExact)
{
    const FormationPoint a{0.1f, 0.3f}, b{0.7f, -0.9f};
    Vec3 out;
    // The ends must match exactly: a + (b - a) * 1 can miss b by a rounding error, which
    // EXPECT_FLOAT_EQ would let through.
    Formation::BlendPoints(a, b, 1.0f, out);
    EXPECT_EQ(out.x, b.x);
    EXPECT_EQ(out.z, b.z);
    Formation::BlendPoints(a, b, 0.0f, out);
    EXPECT_EQ(out.x, a.x);
    EXPECT_EQ(out.z, a.z);
}

}  // namespace
