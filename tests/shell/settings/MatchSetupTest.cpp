/*
 * Runs SetMatchSetupDefaults under 200 random seeds and checks that the drawn team A never equals
 * team B, which is always 3.
 */
#include "shell/settings/MatchSetup.h"

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "shell/data/FolderLists.h"

namespace {

TEST(MatchSetupTest, DefaultsNeverPutTeamAOnTeamB)
{
    uint8_t savedCount = g_TeamCounts[1];
    g_TeamCounts[1] = 12;
    bool drewThree = false;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        // Draws ahead the number SetMatchSetupDefaults will get, which is why the same seed is set
        // again below. A draw of 3 would collide with team B and must turn into 0.
        bool three = NextRandom() % 12 == 3;
        drewThree = drewThree || three;
        SeedRandom(seed);
        g_MatchSetup = MatchSetup();
        g_MatchSetup.controllers[2] = 4;
        SetMatchSetupDefaults();
        EXPECT_EQ(g_MatchSetup.category, 1);
        EXPECT_EQ(g_MatchSetup.arena, 0);
        EXPECT_EQ(g_MatchSetup.drill, 255);
        EXPECT_EQ(g_MatchSetup.teams[1], 3);
        EXPECT_LT(g_MatchSetup.teams[0], 12);
        EXPECT_NE(g_MatchSetup.teams[0], 3);
        if (three) {
            EXPECT_EQ(g_MatchSetup.teams[0], 0);
        }
        for (uint8_t controller : g_MatchSetup.controllers) EXPECT_EQ(controller, 255);
    }
    EXPECT_TRUE(drewThree);
    g_TeamCounts[1] = savedCount;
}

}  // namespace
