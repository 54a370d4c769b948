/*
 * Checks who meets whom, and when, in each kind of tournament. Drawn sets up a tournament with its
 * entries in a known order, Pairs turns a day into team indices that can be compared, and Step
 * plays one step, supplying the result when a human match comes up. A human match takes two
 * PlayNext calls: the first fills g_MatchSetup and returns kPlayNextHumanMatch, the second stores
 * the result that SetMatchResult left in between. Computer matches draw on the random generator,
 * so tests that play them seed it first.
 */
#include "competition/CompetitionManager.h"
#include "competition/kinds/DirectEliminationTournament.h"
#include "competition/kinds/ItalianCompleteTournament.h"
#include "competition/kinds/OlympicFinalTournament.h"
#include "competition/kinds/OlympicTournament.h"
#include "competition/kinds/PlayOff.h"
#include "platform/Random.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "tests/competition/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// The entries in the order given, as a save rebuilds them.
template <typename Kind>
struct Drawn : Kind {
    Drawn(uint32_t humanMask = 0, uint8_t count = 12)
    {
        // This has to be set before Setup, which then keeps the order of the entries; the tests'
        // expected pairs rely on it. The member belongs to a base that depends on the template
        // parameter, so it is found only through this.
        this->loaded = 1;
        uint8_t teams[12], controllers[12];
        MakeEntries(count, teams, controllers, humanMask);
        this->Setup(teams, controllers, 0, count, nullptr);
    }
};

using Pair = std::pair<int, int>;

std::vector<Pair> Pairs(Day* day)
{
    // The first team stays first in each pair, so a change of sides shows up as a different pair.
    // Both teams of every match must already be known, since they are read without a check.
    std::vector<Pair> pairs;
    for (uint8_t m = 0; m < day->GetMatchCount(); ++m)
        pairs.push_back({day->GetMatch(m)->GetFirstTeam()->GetTeam(), day->GetMatch(m)->GetSecondTeam()->GetTeam()});
    return pairs;
}

// Plays every step; a human match is won by the lower team index.
PlayNextResult Step(Tournament& tournament)
{
    const PlayNextResult result = tournament.PlayNext();
    if (result == kPlayNextHumanMatch) {
        // The argument says whether team A, at index 0 of the setup, wins. With teams 7 and 2 it
        // is false, so team 2 wins as team B.
        SetMatchResult(g_MatchSetup.teams[0] < g_MatchSetup.teams[1]);
        EXPECT_EQ(tournament.PlayNext(), kPlayNextStored);
    }
    // The first code is returned, so a caller still sees that the step was a human match although
    // its result is already stored.
    return result;
}

}  // namespace

TEST(CompetitionSchedule, TheChampionshipTurnsTheCircleAndPlaysTheReturnLeg)
{
    CompetitionFolder folder;
    Drawn<ItalianCompleteTournament> championship;
    EXPECT_EQ(Pairs(championship.GetCurrentDay()),
              (std::vector<Pair>{{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}}));
    std::set<Pair> met;
    std::vector<std::vector<Pair>> firstLeg;
    for (int day = 0; day < 11; ++day) {
        // The day can be advanced without playing its matches, so the whole calendar is walked
        // with no results at all.
        if (day > 0) ASSERT_TRUE(championship.AdvanceDay());
        firstLeg.push_back(Pairs(championship.GetCurrentDay()));
        for (const Pair& p : firstLeg.back()) met.insert({std::min(p.first, p.second), std::max(p.first, p.second)});
        if (day == 1) {
            // The entries stand in two rows of six, and slot i meets slot i + 6. Entry 0 stays put
            // while the others turn one place: 1 drops to the lower row and 11 comes up to slot 5.
            // Slots 0 and 6 now hold 0 and 1, played as 1-0; the first five matches name the lower
            // row first, the last one the upper row.
            EXPECT_EQ(firstLeg[1], (std::vector<Pair>{{1, 0}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {11, 10}}));
            std::vector<int> order;
            for (int i = 0; i < 12; ++i) order.push_back(championship.GetEntry(i)->GetTeam());
            EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 4, 5, 11, 1, 6, 7, 8, 9, 10}));
        }
        // The draw order names where each drawn entry stands now.
        for (int j = 0; j < 12; ++j) EXPECT_EQ(championship.GetEntry(championship.GetDrawOrder()[j])->GetTeam(), j);
    }
    // Eleven days of six matches give 66 pairs, as many as twelve teams can form (12 * 11 / 2). A
    // repeated pairing would leave the set smaller, because the pairs are stored lower index
    // first.
    EXPECT_EQ(met.size(), 66u);
    for (int k = 0; k < 11; ++k) {
        ASSERT_TRUE(championship.AdvanceDay());
        std::vector<Pair> swapped;
        // Return day 11 + k repeats day k with the sides exchanged, so 0-6 on day 0 becomes 6-0 on
        // day 11.
        for (const Pair& p : firstLeg[k]) swapped.push_back({p.second, p.first});
        EXPECT_EQ(Pairs(championship.GetCurrentDay()), swapped) << "return day " << 11 + k;
    }
}

TEST(CompetitionSchedule, OlympicPoolsMeetOnceAndCrossSeedTheFinal)
{
    CompetitionFolder folder;
    // Every team human: each match is played by the lower index's win, so the pools
    // rank 0, 1, 2, 3 and 6, 7, 8, 9.
    Drawn<OlympicTournament> olympic(0xfff);
    EXPECT_EQ(Pairs(olympic.GetCurrentDay()), (std::vector<Pair>{{0, 3}, {1, 4}, {2, 5}, {6, 9}, {7, 10}, {8, 11}}));
    std::set<Pair> met;
    for (int day = 0; day < 5; ++day) {
        ASSERT_EQ(olympic.GetDayNumber(), day);
        for (const Pair& p : Pairs(olympic.GetCurrentDay())) {
            EXPECT_EQ(p.first < 6, p.second < 6);  // pools never mix
            met.insert({std::min(p.first, p.second), std::max(p.first, p.second)});
        }
        while (olympic.GetDayNumber() == day) Step(olympic);
    }
    // Two pools of six have 15 pairings each, and five days of six matches cover them exactly
    // once.
    EXPECT_EQ(met.size(), 30u);
    ASSERT_TRUE(olympic.IsFinalPhase());
    // The pool ranks in each quarter-final add up to five: 2-7 is third against second, 0-9 first
    // against fourth, 3-6 fourth against first and 1-8 second against third.
    EXPECT_EQ(Pairs(olympic.GetCurrentDay()), (std::vector<Pair>{{2, 7}, {0, 9}, {3, 6}, {1, 8}}));
}

TEST(CompetitionSchedule, PlayOffSeriesAdvanceTogetherAndChangeHomeAndAway)
{
    CompetitionFolder folder;
    g_GameOptions.numset = 3;
    Drawn<PlayOff> playOff(0, 8);
    EXPECT_EQ(Pairs(playOff.GetCurrentDay()), (std::vector<Pair>{{0, 7}, {1, 6}, {2, 5}, {3, 4}}));
    SeedRandom(5);
    // Computer series in lockstep: every step plays one game in every open series.
    int round = 0;
    while (playOff.GetDayNumber() == round) {
        int gamesBefore[4], open = 0;
        for (uint8_t s = 0; s < 4; ++s) {
            gamesBefore[s] = playOff.GetSeriesWins(0, s, 0) + playOff.GetSeriesWins(0, s, 1);
            // A quarter-final series is open until one side has two wins. With series at 2-0, 1-1,
            // 2-0 and 1-0, two are open, so the next step must add exactly two games.
            open += playOff.GetSeriesWins(0, s, 0) < 2 && playOff.GetSeriesWins(0, s, 1) < 2;
        }
        const PlayNextResult result = playOff.PlayNext();
        if (result == kPlayNextNothing) break;
        ASSERT_EQ(result, kPlayNextStored);
        int played = 0;
        for (uint8_t s = 0; s < 4; ++s)
            played += playOff.GetSeriesWins(0, s, 0) + playOff.GetSeriesWins(0, s, 1) - gamesBefore[s];
        EXPECT_EQ(played, open);
    }
    EXPECT_EQ(playOff.GetDayNumber(), 1);
    // The winners of series 0 and 1 meet in semi-final 0.
    Day* quarter = playOff.GetDay(0);
    // The same team objects move on to the next round, so comparing pointers is enough.
    EXPECT_EQ(playOff.GetCurrentDay()->GetMatch(0)->GetFirstTeam(), quarter->GetMatch(0)->GetWinner());
    EXPECT_EQ(playOff.GetCurrentDay()->GetMatch(0)->GetSecondTeam(), quarter->GetMatch(1)->GetWinner());
}

TEST(CompetitionSchedule, AHumanSeriesAlternatesTeamAAndGoesToAFifthGame)
{
    CompetitionFolder folder;
    // Declared before the play-off that is given its address, so it is destroyed after it.
    CompetitionManager manager;
    SeedRandom(11);
    Drawn<PlayOff> playOff(0b00000001, 8);  // team 0, seeded first, is human
    playOff.SetOwner(&manager);
    // Quarter-final: team 0 wins 2-0, its second game with the other team as team A.
    ASSERT_EQ(playOff.PlayNext(), kPlayNextHumanMatch);
    EXPECT_EQ(g_MatchSetup.teams[0], 0);
    EXPECT_FALSE(playOff.AreSidesSwapped());
    SetMatchResult(true);
    ASSERT_EQ(playOff.PlayNext(), kPlayNextStored);
    PlayNextResult result;
    while ((result = playOff.PlayNext()) != kPlayNextHumanMatch) ASSERT_NE(result, kPlayNextOver);
    EXPECT_EQ(g_MatchSetup.teams[1], 0);
    EXPECT_TRUE(playOff.AreSidesSwapped());
    SetMatchResult(false);  // team B (team 0) wins
    ASSERT_EQ(playOff.PlayNext(), kPlayNextStored);
    // Wins are counted for the stored first team, whichever side it played on, so the win as team
    // B makes this 2 and not 1-1.
    EXPECT_EQ(playOff.GetSeriesWins(0, 0, 0), 2);
    const Match& series = *playOff.GetDay(0)->GetMatch(0);
    EXPECT_EQ(series.GetFirstTeam()->GetTeam(), 0);
    EXPECT_EQ(series.SetScores()[0], 21);  // stored first team first
    EXPECT_EQ(series.GetWinner()->GetTeam(), 0);
    // Semi-final: 2-2, then a fifth game although the other semi-final may be over.
    while (playOff.GetDayNumber() == 0) ASSERT_NE(playOff.PlayNext(), kPlayNextOver);
    for (int game = 0; game < 5; ++game) {
        while ((result = playOff.PlayNext()) != kPlayNextHumanMatch) ASSERT_EQ(result, kPlayNextStored);
        const bool swapped = game % 2 == 1;
        EXPECT_EQ(g_MatchSetup.teams[swapped ? 1 : 0], 0) << "game " << game;
        const bool humanWins = game >= 2;  // lose two, win three
        // The flag speaks of team A, so it is inverted when the human team is team B: game 3 is
        // swapped and won by the human, which gives false.
        SetMatchResult(swapped ? !humanWins : humanWins);
        ASSERT_EQ(playOff.PlayNext(), kPlayNextStored);
    }
    EXPECT_EQ(playOff.GetSeriesWins(1, 0, 0), 3);
    EXPECT_EQ(playOff.GetSeriesWins(1, 0, 1), 2);
    EXPECT_FALSE(manager.trophy);  // a semi-final is no cup
}

TEST(CompetitionSchedule, TheOlympicFinalPlaysItsLastDayOneMatchAtATime)
{
    CompetitionFolder folder;
    SeedRandom(3);
    Drawn<OlympicFinalTournament> final(0, 8);
    EXPECT_EQ(Pairs(final.GetCurrentDay()), (std::vector<Pair>{{0, 1}, {2, 3}, {4, 5}, {6, 7}}));
    EXPECT_EQ(final.PlayNext(), kPlayNextStored);  // the quarter-finals
    EXPECT_EQ(final.PlayNext(), kPlayNextStored);  // day 1 opens
    Day* quarters = final.GetDay(0);
    const std::vector<Pair> day1 = Pairs(final.GetCurrentDay());
    EXPECT_EQ(day1[0].first, quarters->GetMatch(0)->GetLoser()->GetTeam());
    EXPECT_EQ(day1[3].second, quarters->GetMatch(3)->GetWinner()->GetTeam());
    EXPECT_EQ(final.PlayNext(), kPlayNextStored);
    // Day 1 is played two matches per step: this step covers matches 0 and 1, the next one 2 and
    // 3.
    EXPECT_TRUE(final.GetCurrentDay()->GetMatch(1)->IsPlayed());
    EXPECT_FALSE(final.GetCurrentDay()->GetMatch(2)->IsPlayed());
    EXPECT_EQ(final.PlayNext(), kPlayNextStored);
    EXPECT_EQ(final.PlayNext(), kPlayNextStored);  // day 2 opens
    for (uint8_t m = 0; m < 4; ++m) {
        EXPECT_FALSE(final.IsFinished());
        EXPECT_EQ(final.PlayNext(), kPlayNextStored);
        EXPECT_TRUE(final.GetCurrentDay()->GetMatch(m)->IsPlayed());
        if (m < 3) EXPECT_FALSE(final.GetCurrentDay()->GetMatch(static_cast<uint8_t>(m + 1))->IsPlayed());
    }
    EXPECT_TRUE(final.IsFinished());
    EXPECT_EQ(final.PlayNext(), kPlayNextOver);
}

TEST(CompetitionSchedule, OnlyTheFinalsWinGivesTheCup)
{
    CompetitionFolder folder;
    struct Case {
        int kind;
        uint32_t humans;
    };
    // The human team wins every match it plays (it has the lowest index).
    for (const Case c :
         {Case{kCompetitionKnockout, 1}, Case{kCompetitionOlympicFinal, 1}, Case{kCompetitionPlayOff, 1}}) {
        SCOPED_TRACE(c.kind);
        CompetitionManager manager;
        manager.SetKind(c.kind);
        uint8_t teams[8], controllers[8];
        MakeEntries(8, teams, controllers, c.humans);
        SeedRandom(9);
        ASSERT_TRUE(manager.Create(teams, controllers, 0, 8));
        bool lastMatchStored = false;
        for (int step = 0; step < 500; ++step) {
            // Checked before each step, so the finished state may change only through a step and
            // must hold until the next one.
            EXPECT_EQ(manager.IsFinished(), lastMatchStored);
            const bool trophyBefore = manager.trophy;
            const PlayNextResult result = Step(*manager.GetTournament());
            if (result == kPlayNextOver) break;
            lastMatchStored = manager.IsFinished();
            // The cup comes with the competition's last match, never before.
            if (manager.trophy && !trophyBefore) EXPECT_TRUE(manager.IsFinished());
        }
        EXPECT_TRUE(manager.IsFinished());
        EXPECT_TRUE(manager.trophy);
    }
}

TEST(CompetitionSchedule, AKnockoutOfFourPairsTheWinners)
{
    CompetitionFolder folder;
    SeedRandom(2);
    Drawn<DirectEliminationTournament> knockout(0, 4);
    EXPECT_EQ(Pairs(knockout.GetCurrentDay()), (std::vector<Pair>{{0, 1}, {2, 3}}));
    EXPECT_EQ(knockout.PlayNext(), kPlayNextStored);
    // The step that plays the last match of a round also opens the next round, unlike the Olympic
    // final, where opening a day takes a step of its own.
    ASSERT_EQ(knockout.GetDayNumber(), 1);
    const std::vector<Pair> final = Pairs(knockout.GetCurrentDay());
    EXPECT_EQ(final[0].first, knockout.GetDay(0)->GetMatch(0)->GetWinner()->GetTeam());
    EXPECT_EQ(final[0].second, knockout.GetDay(0)->GetMatch(1)->GetWinner()->GetTeam());
    EXPECT_FALSE(knockout.IsFinished());
    EXPECT_EQ(knockout.PlayNext(), kPlayNextStored);
    EXPECT_TRUE(knockout.IsFinished());
    EXPECT_EQ(knockout.PlayNext(), kPlayNextOver);
}
