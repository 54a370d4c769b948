// A team file saved as the editor saves it and killed at any moment of the save is the
// old file or the new one, never a broken one that would stop the next start. CI runs
// a few kills; DNV_TEAM_FILE_KILLS=300 runs more.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "shell/data/FolderLists.h"
#include "sim/teamfiles/TeamFile.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/support/TempDir.h"

namespace {

std::string Encoded(const TeamInfo& team)
{
    uint8_t bytes[kTeamFileSize];
    EncodeTeamFile(team, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(TeamFileKill, AKilledSaveLeavesTheOldFileOrTheNewOne)
{
    TempDir dir;
    std::filesystem::copy(std::string(DNV_TEST_DATA) + "/Team", dir.File("Team"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(std::string(DNV_TEST_DATA) + "/Palazzetti", dir.File("Palazzetti"));
    dir.Enter();
    ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
    TeamInfo first;
    first.Load(1, 0, nullptr);
    TeamInfo second = first;
    snprintf(second.players[1].firstName, sizeof second.players[1].firstName, "NINA");
    second.players[1].suit = 7;
    second.players[1].height = 204;
    // Saving upper-cases the name and title: what reaches the file is the upper-cased record.
    ASSERT_TRUE(first.Save(1, 0));
    const std::string oldBytes = Encoded(first);
    ASSERT_TRUE(second.Save(1, 0));
    const std::string newBytes = Encoded(second);
    ASSERT_NE(oldBytes, newBytes);
    const std::string path = dir.File(std::string("Team/Woman/") + kWomenTeamNames[0] + "/TeamInfo.qwl");

    const char* asked = getenv("DNV_TEAM_FILE_KILLS");
    const int runs = asked ? atoi(asked) : 25;
    std::mt19937 random(7);
    int oldSeen = 0, newSeen = 0;
    for (int run = 0; run < runs; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two versions in turn until killed.
            for (int i = 0;; ++i) (i % 2 ? first : second).Save(1, 0);
        }
        usleep(std::uniform_int_distribution<int>(200, 20000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string bytes = dir.ReadBytes(std::string("Team/Woman/") + kWomenTeamNames[0] + "/TeamInfo.qwl");
        TeamInfo read;
        ASSERT_TRUE(DecodeTeamFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), read))
            << "run " << run << ": a broken file of " << bytes.size() << " bytes";
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "run " << run;
        (bytes == oldBytes ? oldSeen : newSeen) += 1;
    }
    printf("%d kills during saves: the old file %d times, the new one %d times, never a broken one\n", runs, oldSeen,
           newSeen);
    // The next save clears what the killed writers left behind.
    ASSERT_TRUE(first.Save(1, 0));
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++leftovers;
    EXPECT_EQ(leftovers, 0);
    FreeArenaAndTeamLists();
}

}  // namespace
