/*
 * Plays computer competitions to a chosen point, saves them, damages the saved bytes and checks
 * that a new manager refuses to load the result. A table gives the kind, the file to damage, the
 * moment to save and the edit, and one loop takes its rows through the same steps. The edits use
 * fixed byte offsets, so they depend on the entry count and on how far play had gone. Rows share
 * one folder and the global options, which is why the loop removes its files before the next row.
 */
#include "competition/CompetitionManager.h"
#include "competition/CompetitionNotices.h"
#include "competition/records/Tournament.h"
#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "tests/competition/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Counts refusals instead of showing them. The count runs on over all rows, so the loop compares
// it with the value before each load.
struct CountingNotices : CompetitionNotices {
    void SaveRefused(const char*) override { ++refused; }
    int refused = 0;
};

// The count moves what follows the entries in a file. At two bytes an entry from offset 9, 8
// entries end at 25, where the knockout's day is damaged, and 12 end at 33, where the table
// begins.
uint8_t Entries(int kind) { return kind == kCompetitionChampionship || kind == kCompetitionOlympic ? 12 : 8; }

// Plays a computer competition of the kind until done says stop, and saves it.
void SaveWhen(int kind, const std::function<bool(CompetitionManager&)>& done)
{
    // A fixed seed repeats the same results on each run, so the edits meet the same saved bytes.
    SeedRandom(77);
    CompetitionManager manager;
    manager.SetKind(kind);
    uint8_t teams[12], controllers[12];
    MakeEntries(Entries(kind), teams, controllers);
    ASSERT_TRUE(manager.Create(teams, controllers, 0, Entries(kind)));
    // The condition is tested before the first match, so one that is true at once saves a
    // competition with nothing played.
    for (int step = 0; step < 1000 && !done(manager); ++step) manager.PlayNext();
    ASSERT_TRUE(manager.Save());
}

// Days count from 0, so day 1 is the second round.
bool DayAtLeast(CompetitionManager& manager, int day) { return manager.GetDayNumber() >= day; }

// Writes the low byte first: 3 becomes 03 00 00 00. The string must already reach at + 3, since
// indexing does not extend it.
void PutU32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Copies the bit pattern without converting the number, so a NaN arrives intact and 99.0f is
// stored as 00 00 C6 42.
void PutFloat(std::string& bytes, size_t at, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    PutU32(bytes, at, bits);
}

struct Damage {
    const char* what;
    int kind;
    // Differs from kind when a final phase has a file of its own: the main save is then left
    // intact and only the phase's file is damaged.
    int fileKind;  // the file damaged (an embedded phase's, or the kind's own)
    std::function<bool(CompetitionManager&)> when;
    std::function<void(std::string&)> damage;  // an empty result removes the file
};

}  // namespace

TEST(CompetitionSaves, ADamagedSaveIsRefusedKeptAsideAndBuildsNothing)
{
    CompetitionFolder folder;
    CountingNotices notices;
    SetCompetitionNotices(&notices);
    const auto start = [](CompetitionManager&) { return true; };
    // Some days are played first so that the table holds real counters. Twelve 12-byte records
    // from 33 end at 177, where the league day lies; six 19-byte pool records end at 147, where
    // the second pool starts. The quotient of the first record is at 33 + 2 + 6 = 41.
    const auto leagueDay3 = [](CompetitionManager& m) { return DayAtLeast(m, 3); };
    const auto playOffPhase = [](CompetitionManager& m) { return m.IsFinalPhase(); };
    // A round has to be over before a series has a winner and a loser to swap.
    const auto secondRound = [](CompetitionManager& m) { return DayAtLeast(m, 1); };
    // Offsets: options 0-6, count 7, men flag 8, entries from 9; for 12 entries the
    // table from 33 (12 bytes a record: team, points, the 10 bytes; 19 in a pool:
    // team, for, against, the 10 bytes).
    const Damage cases[] = {
        {"short", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b.pop_back(); }},
        {"a byte too many", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b += '\0'; }},
        {"empty", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b.assign(1, '\0'); }},
        {"difficulty 5", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[0] = 5; }},
        {"start point 7", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[1] = 7; }},
        {"no sets", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[2] = 0; }},
        {"two sets", kCompetitionPlayOff, kCompetitionPlayOff, start, [](std::string& b) { b[2] = 2; }},
        {"six teams", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[7] = 6; }},
        {"men's teams", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[8] = 1; }},
        {"team out of the list", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[9] = 12; }},
        {"a team twice", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[11] = b[9]; }},
        {"controller 9", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[10] = 0x19; }},
        {"day 3 of 3", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { PutU32(b, 25, 3); }},
        {"day -1", kCompetitionKnockout, kCompetitionKnockout, start,
         [](std::string& b) { PutU32(b, 25, 0xffffffff); }},
        {"played flag 2", kCompetitionKnockout, kCompetitionKnockout, start, [](std::string& b) { b[29] = 2; }},
        {"NaN quotient", kCompetitionChampionship, kCompetitionChampionship, leagueDay3,
         [](std::string& b) { PutFloat(b, 33 + 2 + 6, std::nanf("")); }},
        {"quotient not the counters'", kCompetitionChampionship, kCompetitionChampionship, leagueDay3,
         [](std::string& b) { PutFloat(b, 33 + 2 + 6, 99.0f); }},
        {"points not the counters'", kCompetitionChampionship, kCompetitionChampionship, leagueDay3,
         [](std::string& b) { b[34] = static_cast<char>(b[34] + 1); }},
        {"table team unknown", kCompetitionChampionship, kCompetitionChampionship, leagueDay3,
         [](std::string& b) { b[33] = 11 == b[33] ? 10 : 11; }},
        {"league day 23", kCompetitionChampionship, kCompetitionChampionship, leagueDay3,
         [](std::string& b) { PutU32(b, 177, 23); }},
        {"play-off file missing", kCompetitionChampionship, kCompetitionEmbeddedPlayOff, playOffPhase,
         [](std::string& b) { b.clear(); }},
        {"play-off series won 4 times", kCompetitionChampionship, kCompetitionEmbeddedPlayOff, playOffPhase,
         [](std::string& b) { b[2 + 16 + 4 + 1 + 10] = 4; }},
        {"game counter 9", kCompetitionPlayOff, kCompetitionPlayOff, start, [](std::string& b) { b[7 + 22] = 9; }},
        {"round 3", kCompetitionPlayOff, kCompetitionPlayOff, start, [](std::string& b) { PutU32(b, 7 + 18, 3); }},
        {"series promoting the loser", kCompetitionPlayOff, kCompetitionPlayOff, secondRound,
         [](std::string& b) { std::swap(b[7 + 23 + 10], b[7 + 23 + 11]); }},
        {"pool NaN point sums", kCompetitionOlympic, kCompetitionOlympic, leagueDay3,
         [](std::string& b) { PutU32(b, 34, 0x80000000u); }},
        {"pool record of the other pool", kCompetitionOlympic, kCompetitionOlympic, leagueDay3,
         [](std::string& b) { std::swap(b[33], b[147]); }},
        {"Olympic final missing", kCompetitionOlympic, kCompetitionEmbeddedOlympicFinal, playOffPhase,
         [](std::string& b) { b.clear(); }},
        {"final day 3", kCompetitionOlympicFinal, kCompetitionOlympicFinal, start,
         [](std::string& b) { PutU32(b, 7 + 18, 3); }},
    };
    for (const Damage& c : cases) {
        // Adds the row's name to failures inside the loop, which otherwise look alike for all
        // rows.
        SCOPED_TRACE(c.what);
        SaveWhen(c.kind, c.when);
        std::string bytes = folder.Read(c.fileKind);
        // The edits index into the string, so a file that was not written must stop the test here.
        ASSERT_FALSE(bytes.empty());
        c.damage(bytes);
        const std::string name = SaveFileName(c.fileKind, kWomenCategory);
        // An empty string means removal, so the row called "empty" leaves a single zero byte and
        // still goes through Write.
        if (bytes.empty())
            std::remove(name.c_str());
        else
            folder.Write(c.fileKind, bytes);
        // The options are compared before and after, because a save carries its own and a refused
        // one must not leave some of them applied.
        uint8_t before[kMatchOptionCount], after[kMatchOptionCount];
        GetMatchOptions(g_GameOptions, before);
        const int refusedBefore = notices.refused;
        // A new manager holds nothing from the competition just saved, so what it ends up with
        // comes from the load alone.
        CompetitionManager manager;
        manager.SetKind(c.kind);
        EXPECT_FALSE(manager.Load());
        EXPECT_EQ(manager.GetLoadOutcome(), SaveLoadOutcome::kRefused);
        EXPECT_EQ(notices.refused, refusedBefore + 1);
        EXPECT_EQ(manager.kind, kCompetitionNone);
        EXPECT_EQ(manager.GetTournament(), nullptr);
        GetMatchOptions(g_GameOptions, after);
        EXPECT_EQ(memcmp(before, after, sizeof before), 0);
        // The refused file is kept aside, and the menus offer no resume afterwards.
        EXPECT_TRUE(folder.Exists(std::string(SaveFileName(c.kind, kWomenCategory)) + ".bad"));
        // The refusal reset the kind to none, so it is set again before asking whether a save
        // exists.
        manager.SetKind(c.kind);
        EXPECT_EQ(manager.SaveExists(), 0);
        // The main save is set aside even when the phase's file was the damaged one, so both names
        // are cleaned up. Where they are the same, the later removals find nothing and do no harm.
        std::remove((std::string(SaveFileName(c.kind, kWomenCategory)) + ".bad").c_str());
        std::remove(name.c_str());
        std::remove((name + ".bad").c_str());
    }
    // No file at all is no refusal.
    CompetitionManager manager;
    // Relies on the loop having removed the knockout files; a leftover would give another outcome
    // than missing.
    manager.SetKind(kCompetitionKnockout);
    EXPECT_FALSE(manager.Load());
    EXPECT_EQ(manager.GetLoadOutcome(), SaveLoadOutcome::kMissing);
    // The counter is a local of this test, so the global pointer to it is dropped before it goes
    // out of scope.
    SetCompetitionNotices(nullptr);
}
