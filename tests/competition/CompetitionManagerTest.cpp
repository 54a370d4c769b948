/*
 * Drives a CompetitionManager through creating, saving, resuming, forfeiting and ending
 * competitions, and checks its state, its save files and the global options and match result it
 * shares with the game. A competition is set up in a fixed order: the team folder, SetKind, the
 * entries, then Create. A human match takes two PlayNext calls: the first announces it, and once a
 * result stands in g_MatchResult the second books it.
 */
#include "competition/CompetitionManager.h"

#include "competition/CompetitionMatchLink.h"
#include "competition/CompetitionNotices.h"
#include "competition/records/Match.h"
#include "competition/records/Tournament.h"
#include "platform/Random.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Counts the notices instead of showing them, so that a test can tell one unlocked venue from none
// or two.
struct CountingNotices : CompetitionNotices {
    void NewVenueUnlocked() override { ++venues; }
    void SaveRefused(const char*) override { ++refused; }
    int venues = 0;
    int refused = 0;
};

// Steps until a human match is announced.
void UntilHumanMatch(CompetitionManager& manager)
{
    // The limit turns a competition that never reaches a human match into a failure instead of an
    // endless loop. FAIL leaves only this helper; the calling test goes on.
    for (int step = 0; step < 200; ++step)
        if (manager.PlayNext() == kPlayNextHumanMatch) return;
    FAIL() << "no human match";
}

}  // namespace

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
    // Takes the level from the options, and it is also the moment the player's own values are
    // remembered for End to give back.
    manager.LoadLevelConfig();
    EXPECT_EQ(manager.levelConfig.level, 3);

    // A loaded save brings its own options; ending the competition gives the player's back.
    g_GameOptions.difficult = 0;
    g_GameOptions.numset = 1;
    g_GameOptions.wallMrk = 0;
    g_GameOptions.fx = 40;
    // Set by hand in place of a real Load, as End gives the options back for a loaded save. Only
    // difficulty, set count and wall marks return; fx, changed meanwhile, keeps its 40.
    manager.saveLoaded = true;
    manager.kind = 2;
    manager.End();
    EXPECT_EQ(manager.kind, -1);
    EXPECT_EQ(g_GameOptions.difficult, 3);
    EXPECT_EQ(g_GameOptions.numset, 3);
    EXPECT_EQ(g_GameOptions.wallMrk, 1);
    EXPECT_EQ(g_GameOptions.fx, 40);
}

TEST(CompetitionManager, AResumedSaveBringsItsOptionsUntilTheEnd)
{
    CompetitionFolder folder;
    uint8_t teams[8], controllers[8];
    MakeEntries(8, teams, controllers);
    g_GameOptions.difficult = 4;
    g_GameOptions.startpoint = 10;
    CompetitionManager saving;
    saving.SetKind(kCompetitionKnockout);
    ASSERT_TRUE(saving.Create(teams, controllers, 0, 8));
    ASSERT_TRUE(saving.Save());
    EXPECT_EQ(folder.Read(kCompetitionKnockout).size(), 9u + 2 * 8 + 4 + 4);  // day 0, nothing played
    // Values unlike the saved 4 and 10, so that the test can see Load bring the saved ones and End
    // return these.
    g_GameOptions.difficult = 1;
    g_GameOptions.startpoint = 0;
    CompetitionManager resumed;
    // Has to come before Load, which overwrites the options; afterwards the player's 1 and 0 would
    // be lost.
    resumed.LoadLevelConfig();
    resumed.SetKind(kCompetitionKnockout);
    ASSERT_TRUE(resumed.Load());
    EXPECT_EQ(resumed.GetLoadOutcome(), SaveLoadOutcome::kBuilt);
    EXPECT_EQ(g_GameOptions.difficult, 4);
    EXPECT_EQ(g_GameOptions.startpoint, 10);
    resumed.End();
    EXPECT_EQ(g_GameOptions.difficult, 1);
    EXPECT_EQ(g_GameOptions.startpoint, 0);
}

TEST(CompetitionManager, AForfeitGivesTheMatchToTheOtherSideWithItsSetsOnly)
{
    CompetitionFolder folder;
    struct Case {
        int kind;
        uint32_t humans;
        int gamesFirst;  // play-off games to store before the forfeit
    };
    const Case cases[] = {
        {kCompetitionKnockout, 0b01, 0},
        {kCompetitionPlayOff, 0b00000001, 1},  // the series' second game, played swapped
        {kCompetitionKnockout, 0b11, 0},       // two humans: either side, at random
    };
    for (const Case& c : cases) {
        // Keeps the two knockout cases apart in a failure message, as the human mask is added to
        // the kind.
        SCOPED_TRACE(c.kind * 100 + c.humans);
        CompetitionManager manager;
        manager.SetKind(c.kind);
        uint8_t teams[8], controllers[8];
        MakeEntries(8, teams, controllers, c.humans);
        // A fixed seed makes the draw and the random choice between two humans repeatable.
        SeedRandom(4);
        ASSERT_TRUE(manager.Create(teams, controllers, 0, 8));
        // Runs gamesFirst + 1 times, and the last pass stops at the announcement. With gamesFirst
        // 1, game 0 is announced and booked, and game 1 is announced and left open for the
        // forfeit.
        for (int game = 0; game <= c.gamesFirst; ++game) {
            UntilHumanMatch(manager);
            if (game < c.gamesFirst) {
                SetMatchResult(true);
                manager.PlayNext();
            }
        }
        ASSERT_NE(manager.GetCurrentMatch(), nullptr);
        EXPECT_EQ(manager.GetTournament()->AreSidesSwapped(), c.gamesFirst == 1);
        // Abandoned in the third set: its points must not count.
        g_MatchResult = MatchResult{};
        g_MatchResult.setScores[2][0] = 9;
        g_MatchResult.setScores[2][1] = 4;
        g_MatchResult.setScores[3][1] = 7;
        manager.Forfeit();
        // The winner is read back from the result, since with two humans either side may get the
        // match.
        const int side = g_MatchResult.setsWon[0] == 2 ? 0 : 1;
        // The side that wins is the computer's, as the match was played (team A, team B).
        const bool winnerHuman = (c.humans >> g_MatchSetup.teams[side]) & 1;
        // With both teams human the winner is human whichever side it is, so the check applies to
        // the other cases only. The mask can be tested by team number because MakeEntries gives
        // entry i team i.
        if (c.humans != 0b11) EXPECT_FALSE(winnerHuman);
        EXPECT_EQ(g_MatchResult.setsWon[1 - side], 0);
        EXPECT_EQ(g_MatchResult.setScores[0][side], 21);
        EXPECT_EQ(g_MatchResult.setScores[1][side], 21);
        for (int set = 2; set < 5; ++set)
            EXPECT_EQ(g_MatchResult.setScores[set][0] + g_MatchResult.setScores[set][1], 0);
    }
}

TEST(CompetitionManager, DeletingASaveTakesItsEmbeddedPhaseAlong)
{
    CompetitionFolder folder;
    CompetitionManager manager;
    for (int kind : {kCompetitionChampionship, kCompetitionOlympic}) {
        manager.SetKind(kind);
        EXPECT_EQ(manager.SaveExists(), 0);
        manager.DeleteSave();  // nothing to delete
        folder.Write(kind, "x");
        folder.Write(kind == kCompetitionChampionship ? kCompetitionEmbeddedPlayOff : kCompetitionEmbeddedOlympicFinal,
                     "y");
        // 2 stands for the women's save alone; the values passed to CategoryToResume below follow
        // the same scheme, 1 for the men's and 3 for both.
        EXPECT_EQ(manager.SaveExists(), 2);
        manager.DeleteSave();
        EXPECT_EQ(manager.SaveExists(), 0);
        // The names are written out, so this also pins what the embedded saves are called on disk.
        EXPECT_FALSE(folder.Exists(kind == kCompetitionChampionship ? "Fpoffembed.sav" : "Folyfinembed.sav"));
    }
    // With saves of both genders the women's is offered.
    EXPECT_EQ(CompetitionManager::CategoryToResume(3), kWomenCategory);
    EXPECT_EQ(CompetitionManager::CategoryToResume(1), kMenCategory);
}

TEST(CompetitionManager, AHumanInTheFinalPhaseUnlocksAVenueUpToTheLast)
{
    CompetitionFolder folder;
    CountingNotices notices;
    SetCompetitionNotices(&notices);
    // From 3 venues the final phase unlocks the fourth and gives a notice; from 6 nothing is left
    // to unlock. The two passes together therefore give exactly one notice.
    for (uint8_t unlocked : {3, 6}) {
        g_GameOptions.pitch = unlocked;
        CompetitionManager manager;
        manager.SetKind(kCompetitionOlympic);
        uint8_t teams[12], controllers[12];
        // All twelve entries are human, so whoever gets through, a human is in the final phase.
        MakeEntries(12, teams, controllers, 0xfff);
        ASSERT_TRUE(manager.Create(teams, controllers, 0, 12));
        while (!manager.IsFinalPhase()) {
            if (manager.PlayNext() == kPlayNextHumanMatch) {
                SetMatchResult(true);
                manager.PlayNext();
            }
        }
        EXPECT_EQ(g_GameOptions.pitch, unlocked == 6 ? 6 : 4);
    }
    EXPECT_EQ(notices.venues, 1);
    // The notices object lives on this test's stack, so the global pointer to it has to go before
    // the test returns.
    SetCompetitionNotices(nullptr);
}

TEST(CompetitionManager, TheMatchStateHandsTheResultBackThroughItsThreeCalls)
{
    CompetitionFolder folder;
    EXPECT_FALSE(CompetitionMatchRunning());
    CompetitionMatchEnded();  // nothing runs: nothing happens
    CompetitionManager manager;
    // The three match calls take no manager, so the global pointer must be set before a match can
    // be seen as running.
    g_CompetitionManager = &manager;
    manager.SetKind(kCompetitionKnockout);
    uint8_t teams[4], controllers[4];
    MakeEntries(4, teams, controllers, 0b1);
    ASSERT_TRUE(manager.Create(teams, controllers, 0, 4));
    UntilHumanMatch(manager);
    EXPECT_TRUE(CompetitionMatchRunning());
    // Kept now because the manager has no current match once the result is stored, while the match
    // itself lives on in the tournament.
    Match* match = manager.GetCurrentMatch();
    ASSERT_NE(match, nullptr);
    // The player leaves the match: the computer side gets it, stored when the match state ends.
    CompetitionMatchForfeit();
    CompetitionMatchEnded();
    EXPECT_EQ(manager.GetCurrentMatch(), nullptr);
    EXPECT_TRUE(match->IsPlayed());
    EXPECT_FALSE(match->GetWinner()->IsHuman());
    // The manager is a local object; later tests must not find a pointer to it.
    g_CompetitionManager = nullptr;
}

TEST(CompetitionManager, AnAnnouncedHumanMatchIsSavedAsStillToPlay)
{
    CompetitionFolder folder;
    CompetitionManager manager;
    manager.SetKind(kCompetitionKnockout);
    uint8_t teams[4], controllers[4];
    MakeEntries(4, teams, controllers, 0b1);
    ASSERT_TRUE(manager.Create(teams, controllers, 0, 4));
    UntilHumanMatch(manager);
    // Noted before saving, to check after the resume that the very same match is announced.
    const int index = manager.GetTournament()->GetCurrentMatchIndex();
    ASSERT_TRUE(manager.Save());
    CompetitionManager resumed;
    resumed.SetKind(kCompetitionKnockout);
    ASSERT_TRUE(resumed.Load());
    EXPECT_FALSE(resumed.GetCurrentDay()->GetMatch(static_cast<uint8_t>(index))->IsPlayed());
    // Resumed, the same match is announced again rather than booked 0-0.
    UntilHumanMatch(resumed);
    EXPECT_EQ(resumed.GetTournament()->GetCurrentMatchIndex(), index);
}
