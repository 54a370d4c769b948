#include "competition/CompetitionManager.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

TEST(CompetitionManager, StartsWithoutACompetitionAndRestoresOptionsAfterASave)
{
    TempDir dir;
    dir.Enter();
    g_GameOptions = GameOptions();
    g_GameOptions.difficult = 3;
    g_GameOptions.numset = 3;
    g_GameOptions.wallMrk = 1;
    CompetitionManager manager;
    EXPECT_EQ(manager.kind, -1);
    EXPECT_EQ(manager.tournament, nullptr);
    manager.LoadLevelConfig();
    EXPECT_EQ(manager.levelConfig.level, 3);

    // A loaded save brings its own options; ending the competition gives the player's back.
    g_GameOptions.difficult = 0;
    g_GameOptions.numset = 1;
    g_GameOptions.wallMrk = 0;
    g_GameOptions.fx = 40;
    manager.saveLoaded = true;
    manager.kind = 2;
    manager.End();
    EXPECT_EQ(manager.kind, -1);
    EXPECT_EQ(g_GameOptions.difficult, 3);
    EXPECT_EQ(g_GameOptions.numset, 3);
    EXPECT_EQ(g_GameOptions.wallMrk, 1);
    EXPECT_EQ(g_GameOptions.fx, 40);
}
