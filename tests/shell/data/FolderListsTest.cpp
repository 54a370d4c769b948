/*
 * Builds folder trees and copies of the installed data set in temporary directories and checks the
 * name lists made from them. Each test enters its directory before it lists, because the patterns
 * and the data set are looked up relative to the current directory. The arena and team lists live
 * in globals, which one build call fills and one free call clears. A data set with other folders
 * ends the process, so those cases run as death tests.
 */
#include "shell/data/FolderLists.h"

#include "platform/Files.h"

#include "tests/support/DataSet.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// InitList takes a writable pattern, hence the local copy, which cuts a pattern after 63
// characters. The names are copied into strings before the array is released with delete[], so a
// caller owns nothing of the list itself.
std::vector<std::string> Listed(const char* pattern)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%s", pattern);
    uint8_t count = 0;
    char (*list)[kListNameSize] = nullptr;
    InitList(buffer, &count, &list);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(list[i]);
    delete[] list;
    return names;
}

}  // namespace

TEST(FolderLists, ListsUpperCasedSortedFoldersOnly)
{
    TempDir dir;
    dir.Enter();
    // A name ending in /x makes a folder by putting a file inside it, while notes.txt is a plain
    // file.
    for (const char* name : {"Palazzetti/mansion/x", "Palazzetti/Light House/x", "Palazzetti/COUNTRYSIDE/x",
                             "Palazzetti/Textures/x", "Palazzetti/.hidden/x", "Palazzetti/notes.txt",
                             "Palazzetti/A name of twenty-one ch/x"})
        dir.WriteBytes(name, "x");
    // The pattern's lower case and backslash still find "Palazzetti". Textures and .hidden are
    // folders too but stay out, and the name of 23 characters is cut to its first 19.
    EXPECT_EQ(Listed("palazzetti\\*."),
              (std::vector<std::string>{"A NAME OF TWENTY-ON", "COUNTRYSIDE", "LIGHT HOUSE", "MANSION"}));
    EXPECT_TRUE(Listed("nowhere\\*.").empty());
}

TEST(FolderLists, KeepsAtMost255Names)
{
    TempDir dir;
    dir.Enter();
    // The count is a uint8_t: 300 folders would wrap it to 44 without the limit.
    for (int i = 0; i < 300; ++i) std::filesystem::create_directories(dir.File("Many/F" + std::to_string(i)));
    EXPECT_EQ(Listed("Many\\*.").size(), 255u);
}

TEST(FolderLists, AcceptsTheInstalledDataSet)
{
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    // The callback writes each title from its two indices, so team 4 of category 1 must read
    // "T1-4". A result of 0 means the folders were accepted.
    ASSERT_EQ(BuildArenaAndTeamLists([](uint8_t category, uint8_t team, char* title) {
                  snprintf(title, kTeamTitleSize, "T%d-%d", category, team);
              }),
              0);
    ASSERT_EQ(g_ArenaCount, 6);
    EXPECT_STREQ(g_ArenaNames[3], "LIGHT HOUSE");
    EXPECT_STREQ(g_ArenaNames[5], "TROPICAL ISLAND");
    ASSERT_EQ(g_TeamCounts[1], 12);
    EXPECT_EQ(g_TeamCounts[0], 0);
    EXPECT_STREQ(g_TeamNames[1][0], "ANIMAL");
    EXPECT_STREQ(g_TeamNames[1][11], "ZODIAC");
    EXPECT_STREQ(g_TeamTitles[1][4], "T1-4");
    FreeArenaAndTeamLists();
    EXPECT_EQ(g_ArenaNames, nullptr);
}

namespace {

// The change is made to a fresh copy before the lists are built. The build must then exit with
// code 255 and print text matching the pattern in reason. As change is a plain function pointer,
// the lambdas passed here cannot capture anything.
void ExpectRefused(void (*change)(const TempDir&), const char* reason)
{
    TempDir dir;
    CopyDataSet(dir);
    change(dir);
    dir.Enter();
    EXPECT_EXIT(BuildArenaAndTeamLists(nullptr), ::testing::ExitedWithCode(255), reason);
}

}  // namespace

TEST(FolderListsDeathTest, RefusesAnyOtherDataSet)
{
    // In this style the child process runs the test again from its start, so it makes its own copy
    // of the data set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ExpectRefused([](const TempDir& dir) {
        // A thirteenth team with a good team file: only the count refuses it.
        std::string teamFile = ResolvePath((dir.Path() + "/team/woman/wood/teaminfo.qwl").c_str());
        std::filesystem::create_directories(dir.File("Team/Woman/YACHT"));
        std::filesystem::copy_file(teamFile, dir.File("Team/Woman/YACHT/TeamInfo.qwl"));
    }, "^dunaveer: the installed data set was refused: Team.Woman holds ANIMAL, .*, WOOD, YACHT, ZODIAC \\(entries "
       "without a '.'\\); the game needs exactly ANIMAL, BARBER, .*, ZODIAC\n$");
    // One folder goes and another comes, so the count stays at six and only the names differ.
    ExpectRefused([](const TempDir& dir) {
        std::filesystem::path venue = std::filesystem::path(dir.Path()) / "Palazzetti";
        // The folder may be spelt in either case on disk. The loop stops after the removal, since
        // the directory being walked has just changed.
        for (const auto& entry : std::filesystem::directory_iterator(venue))
            if (strcasecmp(entry.path().filename().c_str(), "city") == 0) {
                std::filesystem::remove_all(entry.path());
                break;
            }
        std::filesystem::create_directories(venue / "Village");
    }, "Palazzetti holds CAMPING, COUNTRYSIDE, LIGHT HOUSE, MANSION, TROPICAL ISLAND, VILLAGE .*needs exactly CAMPING, "
       "CITY, COUNTRYSIDE, LIGHT HOUSE, MANSION, TROPICAL ISLAND\n");
}
