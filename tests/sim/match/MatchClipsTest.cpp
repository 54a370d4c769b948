// A match refuses a clip index that leaves out the serves, the strokes or the referee.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationIndexFile.h"
#include "platform/ProcessExit.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/match/MatchClips.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAthleteClips = "Models\\Woman\\Animation";
constexpr const char* kRefereeClips = "Models\\Referee\\Animation";

// The installed data set in dir, every entry a link to the installed one except the
// folders on the way to relative, whose file is left out for the test to write.
void LinkDataSetBut(const fs::path& dir, const fs::path& relative)
{
    fs::path from = DNV_TEST_DATA, to = dir;
    for (const fs::path& component : relative) {
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            if (entry.path().filename() != component)
                fs::create_directory_symlink(entry.path(), to / entry.path().filename());
        from /= component;
        to /= component;
        if (fs::is_directory(from)) fs::create_directory(to);
    }
}

TEST(MatchClips, TheInstalledBankHasEveryClipAndEmptySlotsAreNamedByGroup)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    AnimationBank bank;
    bank.Load(kAthleteClips, kRefereeClips);
    EXPECT_EQ(MissingMatchClips(bank, kAthleteClips, kRefereeClips), "");
    for (int slot : {0, 1, 2, 27, 47, 99, 113, 124, 130, 131, 140}) bank.slots[slot].reset();
    bank.slots[50].reset();  // an idle clip is not needed to play
    EXPECT_EQ(MissingMatchClips(bank, kAthleteClips, kRefereeClips),
              "Models/Woman/Animation/LOADING.KBO has no serve clips 27, 47 and no stroke clips 0-2, 99, 113; "
              "Models/Referee/Animation/LOADING.QNF has no referee clips 124, 130-131, 140");
    ASSERT_EQ(chdir(here), 0);
}

TEST(MatchClipsDeathTest, ARunnerOnADamagedClipIndexSaysWhichClipsAreMissingAndEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const fs::path index = "Models/Woman/Animation/LOADING.KBO";
    LinkDataSetBut(dir.Path(), index);
    std::vector<AnimationIndexRecord> records;
    ASSERT_TRUE(
        AnimationIndexFile::Read((fs::path(DNV_TEST_DATA) / index).c_str(), AnimationIndexLayout::Athletes, records));
    ASSERT_GT(records.size(), 28u);
    for (int slot : {26, 27, 28}) snprintf(records[slot].name, sizeof records[slot].name, "gone%02d", slot);
    ASSERT_TRUE(AnimationIndexFile::Write((dir.Path() / index).c_str(), AnimationIndexLayout::Athletes, records));
    dir.Enter();
    EXPECT_EXIT(
        {
            SetProcessName("matchsim");
            HeadlessMatchConfig config;
            HeadlessMatchReport report;
            PlayHeadlessMatch(config, report);
            exit(0);
        },
        testing::ExitedWithCode(255),
        "^matchsim: the installed data set was refused: Models/Woman/Animation/LOADING.KBO has no serve clips "
        "26-28\n$");
}

}  // namespace
