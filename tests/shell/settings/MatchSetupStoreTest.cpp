/*
 * Checks that the last match set-up survives a restart by way of computer.ini, and that unusable
 * kept values are ignored. KeepMatchSetup copies g_MatchSetup into g_ComputerIni, and
 * RestoreMatchSetup copies it back after checking it. The arena and team lists must be built
 * first, because the kept numbers are judged against them.
 */
#include "shell/settings/MatchSetupStore.h"

#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/MatchSetup.h"
#include "tests/support/DataSet.h"

#include <gtest/gtest.h>

namespace {

class MatchSetupStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyDataSet(dir);
        dir.Enter();
        // A failed assertion here ends SetUp and keeps the test body from running; TearDown still
        // runs.
        ASSERT_EQ(BuildArenaAndTeamLists(nullptr), 0);
        g_ComputerIni.Clear();
        LoadComputerIni();
        SetMatchSetupDefaults();
    }
    void TearDown() override
    {
        FreeArenaAndTeamLists();
        g_ComputerIni.Clear();
    }
    TempDir dir;
};

}  // namespace

TEST_F(MatchSetupStoreTest, TheLastSetUpComesBackAtTheNextStart)
{
    // Installed: nothing kept, the start-up defaults stay.
    const MatchSetup defaults = g_MatchSetup;
    RestoreMatchSetup();
    EXPECT_EQ(g_MatchSetup.arena, defaults.arena);
    EXPECT_EQ(g_MatchSetup.teams[0], defaults.teams[0]);
    EXPECT_EQ(g_MatchSetup.controllers[0], kComputerController);

    g_MatchSetup.arena = 4;
    g_MatchSetup.teams[0] = 7;
    g_MatchSetup.teams[1] = 2;
    g_MatchSetup.controllers[0] = 1;
    g_MatchSetup.controllers[3] = kRemoteController;  // a session's player is not kept
    KeepMatchSetup();
    ASSERT_TRUE(g_ComputerIni.Save("computer.ini"));
    // Stands in for a restart: the settings in memory and the match set-up are both wiped, so the
    // values below can only have come from the file.
    g_ComputerIni.Clear();
    LoadComputerIni();
    SetMatchSetupDefaults();
    RestoreMatchSetup();
    EXPECT_EQ(g_MatchSetup.arena, 4);
    EXPECT_EQ(g_MatchSetup.teams[0], 7);
    EXPECT_EQ(g_MatchSetup.teams[1], 2);
    EXPECT_EQ(g_MatchSetup.controllers[0], 1);
    EXPECT_EQ(g_MatchSetup.controllers[3], kComputerController);
    EXPECT_EQ(g_MatchSetup.drill, kNoDrill);
}

TEST_F(MatchSetupStoreTest, KeptValuesOutsideTheInstalledListsAreNotTaken)
{
    const MatchSetup defaults = g_MatchSetup;
    g_ComputerIni.SetUInt8(kMatchSetupSection, "Arena", 6);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamA", 12);
    // Team 1 could be used by itself, but it is not taken beside an unusable TeamA and Category;
    // both teams stay at their defaults.
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamB", 1);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "Category", 0);  // no men's teams
    // The keys count controllers from 1 and the array from 0, so this one belongs to
    // controllers[1].
    g_ComputerIni.SetUInt8(kMatchSetupSection, "Controller2", 8);
    RestoreMatchSetup();
    EXPECT_EQ(g_MatchSetup.arena, defaults.arena);
    EXPECT_EQ(g_MatchSetup.teams[0], defaults.teams[0]);
    EXPECT_EQ(g_MatchSetup.teams[1], defaults.teams[1]);
    EXPECT_EQ(g_MatchSetup.category, 1);
    EXPECT_EQ(g_MatchSetup.controllers[1], kComputerController);
    // Two teams the same are not a match.
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamA", 5);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamB", 5);
    RestoreMatchSetup();
    EXPECT_NE(g_MatchSetup.teams[0], g_MatchSetup.teams[1]);
}
