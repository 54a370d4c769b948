// The installed data set's team and tuning files as the game reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <initializer_list>
#include <set>
#include <string>

#include "shell/settings/MatchSetup.h"
#include "platform/Files.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"
#include "sim/teamfiles/TeamFile.h"
#include "world/bodies/BodyLibrary.h"

namespace {

const char* const kTeams[] = {"ANIMAL", "BARBER", "CONE", "DINO", "FRUIT", "LAND",
                              "SHAPE", "STONE", "TOWN", "TREE", "WOOD", "ZODIAC"};

// False means either that the file did not open, in which case size is left as it was, or that
// DecodeTeamFile refused its bytes.
bool ReadTeamFile(const std::string& path, TeamInfo& team, size_t& size)
{
    FILE* file = OpenFile(path.c_str(), "rb");
    if (!file) return false;
    // One byte more than a team file, so that a longer file gives kTeamFileSize + 1 and fails the
    // caller's exact size check, although DecodeTeamFile accepts trailing bytes.
    uint8_t bytes[kTeamFileSize + 1];
    size = fread(bytes, 1, sizeof bytes, file);
    fclose(file);
    return DecodeTeamFile(bytes, size, team);
}

TEST(DataSetTest, TeamFilesHoldTwoPlausibleAthletes)
{
    // The looks must stay within what the women's body library counts.
    char previous[4096];
    // The working directory belongs to the whole process, so it is kept here and put back as soon
    // as the library has its counts.
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    BodyLibrary library;
    library.Init(false, false, false);
    ASSERT_EQ(chdir(previous), 0);
    std::set<std::string> names;
    int special = 0;
    for (const char* teamName : kTeams) {
        // A network session loads backup.qwl in place of TeamInfo.qwl, so both have to pass.
        for (const char* file : {"TeamInfo.qwl", "backup.qwl"}) {
            std::string path = std::string(DNV_TEST_DATA) + "/Team/Woman/" + teamName + "/" + file;
            TeamInfo team;
            size_t size = 0;
            ASSERT_TRUE(ReadTeamFile(path, team, size)) << path;
            EXPECT_EQ(size, kTeamFileSize) << path;
            EXPECT_STREQ(team.name, teamName);
            for (const PlayerInfo& p : team.players) {
                EXPECT_GE(p.height, 170);
                EXPECT_LE(p.height, 210);
                for (int8_t value : {p.physique, p.attack, p.defence, p.stamina, p.morale}) {
                    EXPECT_GE(value, 50);
                    EXPECT_LE(value, 100);
                }
                for (uint8_t look : {p.build, p.breast1, p.breast2}) {
                    EXPECT_GE(look, 1);
                    EXPECT_LE(look, 3);
                }
                EXPECT_GE(p.skin, 1);
                EXPECT_LE(p.skin, library.skinCount);
                EXPECT_GE(p.face, 1);
                // The number of faces depends on the skin, and further down the number of hair
                // colours on hair1, so these limits are looked up for each athlete. Looks are
                // numbered from 1.
                EXPECT_LE(p.face, library.FaceCount(p.skin));
                EXPECT_GE(p.hair1, 1);
                EXPECT_LE(p.hair1, library.hairCount);
                EXPECT_GE(p.hair2, 1);
                EXPECT_LE(p.hair2, library.HairColourCount(p.hair1));
                EXPECT_GE(p.suit, 1);
                EXPECT_LE(p.suit, library.suitCount);
                const std::string second = p.secondName;
                // Only TeamInfo.qwl counts, so an athlete who is in the backup as well is not
                // counted twice.
                if (std::string(file) == "TeamInfo.qwl" && (second == "TAVRO" || second == "VOSKARA")) ++special;
                if (std::string(file) == "TeamInfo.qwl") names.insert(std::string(p.firstName) + " " + p.secondName);
            }
        }
    }
    // Twelve teams of two athletes. The set drops repeats, so one full name shared by two athletes
    // would give 23.
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(special, 2);  // one athlete for each body of its own
    for (const char* venue : {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"})
        EXPECT_TRUE(DirectoryExists((std::string(DNV_TEST_DATA) + "/Palazzetti/" + venue).c_str())) << venue;
}

TEST(DataSetTest, TuningFilesGiveRisingFlightTimesAtEveryLevel)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    g_MatchSetup.category = 0;  // the men's shorter sets must stay positive too
    for (uint8_t level = 0; level < kLevelCount; ++level) {
        LevelConfig config;
        ASSERT_TRUE(config.Load("levelOpt.ini", level));
        EXPECT_GT(config.ballScale, 1.0f);
        EXPECT_GT(config.MaxRadius(0), config.MinRadius(0));
        EXPECT_GT(config.eventSteps[kPlayerEventSetEnd], 0);
        for (int table = 0; table < kActionTableCount; ++table) {
            // Starting from 0 means that the time at distance 0 must be positive too; after that
            // each longer distance must take longer than the one before.
            float last = 0;
            for (float distance : {0.0f, 20.0f, 45.0f, 80.0f, 150.0f, 300.0f}) {
                float time = config.ActionTime(table, distance);
                EXPECT_GT(time, last) << int(level) << " " << table << " " << distance;
                last = time;
            }
        }
    }
    g_MatchSetup.category = 1;
    // LoadSkillStuff takes no path, so it runs before the working directory is put back. The table
    // it fills is global and is released after the checks.
    LoadSkillStuff();
    EXPECT_GT(g_BlockThresholdCount, 0);
    EXPECT_NE(g_BlockThresholds, nullptr);
    FreeBlockThresholds();
    ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
