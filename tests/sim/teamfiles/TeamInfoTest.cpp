/*
 * Checks how a team's record passes between its file and memory, and how an athlete's stamina and
 * morale change during play. MakeTeamFile builds the bytes, the TeamInfoTest fixture writes them
 * to a temporary folder and puts its own names in the global team list, and the tests compare what
 * Load and Save make of them. PlayerInfoTest uses no files: it runs on a hand-set clock and known
 * event steps, so results can be worked out by hand.
 */
#include "sim/teamfiles/TeamInfo.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <cstring>
#include <filesystem>
#include <string>

#include "shell/settings/GameOptions.h"
#include "shell/session/NetRole.h"
#include "platform/Clock.h"
#include "shell/data/FolderLists.h"
#include "sim/teamfiles/TeamFile.h"
#include "tests/support/TempDir.h"

namespace {

// A team file with a different value in every byte of the two player blocks.
std::string MakeTeamFile(const char* storedName = "STORED NAME")
{
    // The zero fill ends the text fields. The layout is a version byte, 20 bytes of name, 50 of
    // title, then two athlete blocks of 56 bytes from offset 71, which end at 183.
    std::string bytes(kTeamFileSize, '\0');
    bytes[0] = 1;
    memcpy(&bytes[1], storedName, strlen(storedName));
    memcpy(&bytes[21], "A stored title", 14);
    for (int slot = 0; slot < 2; ++slot) {
        char* block = &bytes[71 + 56 * slot];
        memcpy(block, slot == 0 ? "Anna" : "Bea", slot == 0 ? 4 : 3);
        memcpy(block + 20, slot == 0 ? "Rossi" : "Verdi", 5);
        const uint8_t values[16] = {180, 2, 1, 3, 7, 2, 1, 5, 2, 1, 61, 62, 63, 64, 65, 1};
        // Entries 10 to 14, the stats, are 10 higher in slot 1 (61 becomes 71), so a reader that
        // mixes up the two blocks is caught.
        for (int i = 0; i < 16; ++i) block[40 + i] = static_cast<char>(values[i] + (i >= 10 && i < 15 ? slot * 10 : 0));
    }
    return bytes;
}

class TeamInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        savedNames = g_TeamNames[1];
        savedCount = g_TeamCounts[1];
        g_TeamNames[1] = names;
        g_TeamCounts[1] = 2;
        g_NetRole = kNetRoleNone;
    }
    void TearDown() override
    {
        g_TeamNames[1] = savedNames;
        g_TeamCounts[1] = savedCount;
        g_NetRole = kNetRoleNone;
    }
    // The folder is spelt Alpha while the team list holds ALPHA, so a load works only if the path
    // is found regardless of case.
    void WriteTeam(const char* file, const std::string& bytes) { folder.WriteBytes(std::string("Team/Woman/Alpha/") + file, bytes); }

    TempDir folder;
    // g_TeamNames[1] points into this array, so TearDown has to restore the old pointer before the
    // fixture is destroyed.
    char names[2][kListNameSize] = {"ALPHA", "BRAVO"};
    char (*savedNames)[kListNameSize] = nullptr;
    uint8_t savedCount = 0;
};

TEST_F(TeamInfoTest, LoadsEveryFieldAndShowsTheFolderName)
{
    WriteTeam("TeamInfo.qwl", MakeTeamFile());
    LevelConfig config;
    TeamInfo team;
    team.Load(1, 0, &config);
    EXPECT_STREQ(team.name, "ALPHA");
    EXPECT_STREQ(team.title, "ALPHA");
    for (int slot = 0; slot < 2; ++slot) {
        const PlayerInfo& p = team.players[slot];
        EXPECT_STREQ(p.firstName, slot == 0 ? "Anna" : "Bea");
        EXPECT_STREQ(p.secondName, slot == 0 ? "Rossi" : "Verdi");
        EXPECT_EQ(p.height, 180);
        EXPECT_EQ(p.build, 2);
        EXPECT_EQ(p.breast1, 1);
        EXPECT_EQ(p.breast2, 3);
        EXPECT_EQ(p.spare, 7);
        EXPECT_EQ(p.hair1, 2);
        EXPECT_EQ(p.skin, 1);
        EXPECT_EQ(p.suit, 5);
        EXPECT_EQ(p.face, 2);
        EXPECT_EQ(p.hair2, 1);
        // In the file stamina and morale come before the three skills.
        EXPECT_EQ(p.stamina, 61 + slot * 10);
        EXPECT_EQ(p.morale, 62 + slot * 10);
        EXPECT_EQ(p.physique, 63 + slot * 10);
        EXPECT_EQ(p.attack, 64 + slot * 10);
        EXPECT_EQ(p.defence, 65 + slot * 10);
        EXPECT_EQ(p.hand, 1);
        EXPECT_EQ(p.tuning, &config);
        EXPECT_EQ(p.staminaTick, 0u);
    }
}

TEST_F(TeamInfoTest, SaveWritesTheReadersLayoutWithBreastOneOfThreeAsTwo)
{
    std::string bytes = MakeTeamFile();
    bytes[71 + 42] = 3;
    WriteTeam("TeamInfo.qwl", bytes);
    TeamInfo team;
    team.Load(1, 0, nullptr);
    EXPECT_EQ(team.players[0].breast1, 2);
    // Mixed case shows that the file gets the name as it stands, before Save upper-cases it in
    // memory.
    strcpy(team.name, "Alpha");
    ASSERT_TRUE(team.Save(1, 0));
    EXPECT_STREQ(team.name, "ALPHA");  // upper-cased after writing

    std::string saved = folder.ReadBytes("Team/Woman/Alpha/TeamInfo.qwl");
    ASSERT_EQ(saved.size(), kTeamFileSize);
    std::string expected = bytes;
    expected[71 + 42] = 2;
    // Five letters and 15 zeros fill the 20-byte field, so nothing of the longer old name may be
    // left behind. The title has 5 and 45 for its 50 bytes.
    expected.replace(1, 20, std::string("Alpha") + std::string(15, '\0'));
    expected.replace(21, 50, std::string("ALPHA") + std::string(45, '\0'));
    EXPECT_EQ(saved, expected);
}

TEST_F(TeamInfoTest, NetworkSessionReadsTheBackup)
{
    WriteTeam("TeamInfo.qwl", MakeTeamFile());
    std::string backup = MakeTeamFile();
    backup[71 + 53] = 99;  // slot 0 attack
    WriteTeam("backup.qwl", backup);
    TeamInfo team;
    g_NetRole = kNetRoleHost;
    team.Load(1, 0, nullptr);
    EXPECT_EQ(team.players[0].attack, 99);
    g_NetRole = kNetRoleNone;
    team.Load(1, 0, nullptr);
    EXPECT_EQ(team.players[0].attack, 64);
}

TEST_F(TeamInfoTest, OutOfRangeValuesAreKeptToTheirRanges)
{
    std::string bytes = MakeTeamFile();
    char* block = &bytes[71];
    memset(block, 'x', 40);  // names without a terminator
    const struct {
        int offset;
        uint8_t stored;
    } damaged[] = {{40, 250}, {41, 0}, {42, 9}, {43, 0}, {47, 200}, {50, 101}, {51, 200}, {52, 255}, {53, 128}, {54, 100}};
    // Offsets count from the start of the block. Height 250 is cut to 210, build 0 is raised to 1
    // and suit 200 is cut to 41, while the 100 at offset 54 is just inside its range and must
    // stay.
    for (const auto& d : damaged) block[d.offset] = static_cast<char>(d.stored);
    WriteTeam("TeamInfo.qwl", bytes);
    TeamInfo team;
    team.Load(1, 0, nullptr);
    const PlayerInfo& p = team.players[0];
    EXPECT_EQ(strlen(p.firstName), 19u);
    EXPECT_EQ(strlen(p.secondName), 19u);
    EXPECT_EQ(p.height, 210);
    EXPECT_EQ(p.build, 1);
    EXPECT_EQ(p.breast1, 2);  // 9 is kept to 3, which reads as 2
    EXPECT_EQ(p.breast2, 1);
    EXPECT_EQ(p.suit, 41);
    EXPECT_EQ(p.stamina, 100);
    EXPECT_EQ(p.morale, 0);     // signed bytes: 200, 255 and 128 are negative
    EXPECT_EQ(p.physique, 0);
    EXPECT_EQ(p.attack, 0);
    EXPECT_EQ(p.defence, 100);
}

using TeamInfoDeathTest = TeamInfoTest;

TEST_F(TeamInfoDeathTest, MissingShortOrWrongVersionFileEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string wrongVersion = MakeTeamFile();
    wrongVersion[0] = 2;
    // The empty string stands for no file at all and must come first, before a TeamInfo.qwl has
    // been written. 182 bytes is one short of the 183 that the layout needs.
    const std::string files[] = {std::string(), MakeTeamFile().substr(0, 182), wrongVersion};
    WriteTeam("notes.txt", "x");  // the team's folder is there, spelt "Alpha" on disk
    for (const std::string& bytes : files) {
        if (!bytes.empty()) WriteTeam("TeamInfo.qwl", bytes);
        TeamInfo team;
        // Load runs in a child process that is expected to exit. Its error output is matched
        // against the text, and the test itself goes on.
        EXPECT_EXIT(team.Load(1, 0, nullptr), testing::ExitedWithCode(255),
                    "refused: team file Team/Woman/Alpha/TeamInfo.qwl is missing, short or not of version 1")
            << bytes.size();
    }
    TeamInfo team;
    EXPECT_EXIT(team.Load(1, 5, nullptr), testing::ExitedWithCode(255), "team 5 of category 1 is not in the installed");
}

TEST_F(TeamInfoTest, FailedSaveReportsFalse)
{
    TeamInfo team;
    strcpy(team.name, "bravo");
    EXPECT_FALSE(team.Save(1, 1));  // the team's folder does not exist
    EXPECT_STREQ(team.name, "BRAVO");
    // An index past the end of the list makes Save return false, whereas Load ends the program.
    EXPECT_FALSE(team.Save(1, 7));

    // The write fails part way (the file size limit is below the file's size).
    std::string old = MakeTeamFile();
    WriteTeam("TeamInfo.qwl", old);
    team.Load(1, 0, nullptr);
    team.players[0].attack = 10;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error instead, which Save can report.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit goes down. The hard limit stays, so the old value can be set again
    // afterwards.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = team.Save(1, 0);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    // A failed save must leave the earlier file whole, neither cut short nor holding the new
    // attack value.
    EXPECT_EQ(folder.ReadBytes("Team/Woman/Alpha/TeamInfo.qwl"), old);
}

TEST(TeamFileTest, DecodeDecidesByLengthAndVersion)
{
    std::string bytes = MakeTeamFile();
    TeamInfo team;
    auto decode = [&](const std::string& b) {
        return DecodeTeamFile(reinterpret_cast<const uint8_t*>(b.data()), b.size(), team);
    };
    EXPECT_TRUE(decode(bytes));
    EXPECT_TRUE(decode(bytes + "trailing"));
    EXPECT_FALSE(decode(bytes.substr(0, 182)));
    EXPECT_FALSE(decode(""));
    bytes[0] = 0;
    EXPECT_FALSE(decode(bytes));
}

// Time moves only when a test sets now, in milliseconds. Sleep returns at once and does not
// advance it.
class FakeClock : public ClockSource {
public:
    uint64_t Counter() override { return 0; }
    uint64_t Frequency() override { return 1000; }
    uint32_t TickCount() override { return now; }
    void Sleep(uint32_t) override {}
    uint32_t now = 0;
};

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClockSource(&clock);
        savedDifficulty = g_GameOptions.difficult;
        // EffectiveSkill depends on the difficulty, so it is fixed here; at 4 the result is 100
        // whatever the stats.
        g_GameOptions.difficult = 2;
        // Event e gets step e + 1, so each event moves its value by a different amount and a
        // mixed-up index shows.
        for (int e = 0; e < kEventStepCount; ++e) config.eventSteps[e] = static_cast<uint8_t>(e + 1);
        config.increaseTime = 2;
        config.decreaseTime = 3;
        player.SetLevelConfig(&config);
    }
    void TearDown() override
    {
        SetClockSource(nullptr);
        g_GameOptions.difficult = savedDifficulty;
    }
    FakeClock clock;
    LevelConfig config;
    PlayerInfo player;
    uint8_t savedDifficulty = 0;
};

TEST_F(PlayerInfoTest, EventsMoveMoraleOrStaminaWithinLimits)
{
    struct Case {
        PlayerEvent event;
        int direction;
        int8_t stamina, morale;
        int8_t expectedStamina, expectedMorale;
    };
    // Direction 0 adds the step and 1 takes it off, within 0 to 100. The first three events act on
    // morale, the other three on stamina.
    const Case cases[] = {
        {kPlayerEventPoint, 0, 50, 95, 50, 96},        // step 1
        {kPlayerEventUntouchedBall, 0, 50, 98, 50, 100},  // step 3, capped
        {kPlayerEventBallOut, 1, 50, 1, 50, 0},        // step 2, floored
        {kPlayerEventHit, 1, 3, 50, 0, 50},            // step 6, floored
        {kPlayerEventServe, 0, 40, 50, 44, 50},        // step 4
        {kPlayerEventSetEnd, 0, 80, 50, 92, 50},       // step 12
    };
    for (const Case& c : cases) {
        player.stamina = c.stamina;
        player.morale = c.morale;
        player.ApplyEvent(c.event, c.direction);
        EXPECT_EQ(player.stamina, c.expectedStamina) << int(c.event);
        EXPECT_EQ(player.morale, c.expectedMorale) << int(c.event);
    }
    // The player reads the settings through its pointer, so this change counts without another
    // SetLevelConfig: 95 + 10 is capped at 100, where the old step would give 96.
    config.eventSteps[kPlayerEventPoint] = 10;
    player.morale = 95;
    player.ApplyEvent(kPlayerEventPoint, 0);
    EXPECT_EQ(player.morale, 100);
}

TEST_F(PlayerInfoTest, ElapsedTimeChangesStaminaByOneAfterTheConfiguredSeconds)
{
    player.stamina = 50;
    clock.now = 2000;  // not more than 2 s since the tick 0
    player.ApplyEvent(kPlayerEventElapsedTime, 0);
    EXPECT_EQ(player.stamina, 50);
    clock.now = 2001;
    player.ApplyEvent(kPlayerEventElapsedTime, 0);
    // The call before moved staminaTick to 2001, so this one sees no time gone and adds nothing.
    player.ApplyEvent(kPlayerEventElapsedTime, 0);
    EXPECT_EQ(player.stamina, 51);
    EXPECT_EQ(player.staminaTick, 2001u);
    // Falling goes by decreaseTime: 5002 - 2001 = 3001 ms, just over 3 s.
    clock.now = 5002;
    player.ApplyEvent(kPlayerEventElapsedTime, 1);
    EXPECT_EQ(player.stamina, 50);
    player.stamina = 0;
    clock.now = 9000;
    player.ApplyEvent(kPlayerEventElapsedTime, 1);
    EXPECT_EQ(player.stamina, 0);
    player.stamina = 100;
    player.ApplyEvent(kPlayerEventElapsedTime, 0);
    EXPECT_EQ(player.stamina, 100);
}

TEST_F(PlayerInfoTest, EffectiveSkill)
{
    player.stamina = 80;
    player.morale = 50;
    player.physique = 60;
    player.attack = 70;
    player.defence = 90;
    // Physique weighs stamina 0.8 and morale 0.2; attack and defence the other way round.
    EXPECT_FLOAT_EQ(player.EffectiveSkill(kStatPhysique), 44.4f);
    EXPECT_FLOAT_EQ(player.EffectiveSkill(kStatAttack), 39.2f);
    EXPECT_FLOAT_EQ(player.EffectiveSkill(kStatDefence), 50.4f);
    uint8_t defence = 0, attack = 0;
    player.GetEffectiveStats(defence, attack);
    EXPECT_EQ(defence, 50);
    EXPECT_EQ(attack, 39);

    g_GameOptions.difficult = 4;
    player.stamina = 0;
    for (int stat = 0; stat < 3; ++stat) EXPECT_FLOAT_EQ(player.EffectiveSkill(stat), 100.0f);
}

TEST_F(PlayerInfoTest, RecordHelpers)
{
    player.SetHeight(209);
    EXPECT_FLOAT_EQ(player.GetHeightFactor(), 209.0f / 190.0f);
    TeamInfo team;
    team.ResetFitness();
    for (const PlayerInfo& p : team.players) {
        EXPECT_EQ(p.stamina, 90);
        EXPECT_EQ(p.morale, 90);
        EXPECT_EQ(p.tuning, nullptr);
    }
}

}  // namespace
