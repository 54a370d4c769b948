/*
 * Exercises the match, match team and day records on their own, with no tournament around them.
 * Most tests build teams on the stack, pass their addresses to a Match through SetTeams, then
 * store scores with SetResult or let PlayMatch produce them, and read the sets, winner and scores
 * back. Winners are compared by address, so the teams have to outlive the match. The last test
 * also depends on two global options, the number of sets and the starting points, which it sets
 * before each batch of matches.
 */
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "tests/competition/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One score list and the outcome expected of it. The ten scores form pairs, first team then
// second, one pair per set: 21, 15, 18, 21, 15, 9 reads as 21-15, 18-21, 15-9, which is 2-1 in
// sets.
struct ResultCase {
    std::vector<uint8_t> scores;
    int setsA, setsB;
    bool firstWins;
};

}  // namespace

TEST(CompetitionRecords, SetResultRecountsTheSetsFromTheScores)
{
    CompetitionFolder folder;
    MatchTeam a(kWomenCategory, 0, kNoController, nullptr), b(kWomenCategory, 1, kNoController, nullptr);
    const ResultCase cases[] = {
        {{21, 15, 18, 21, 15, 9, 0, 0, 0, 0}, 2, 1, true},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false},     // played, 0-0: the second team
        {{10, 10, 5, 21, 0, 0, 0, 0, 0, 0}, 0, 2, false},  // a level set counts for the second team
        {{21, 0, 21, 0, 0, 0, 0, 0, 0, 0}, 2, 0, true},
    };
    for (const ResultCase& c : cases) {
        Match match;
        match.SetTeams(&a, &b, 3);
        match.SetResult(c.scores.data());
        EXPECT_TRUE(match.IsPlayed());
        EXPECT_EQ(match.GetSetsWonA(), c.setsA);
        EXPECT_EQ(match.GetSetsWonB(), c.setsB);
        EXPECT_EQ(match.GetWinner(), c.firstWins ? &a : &b);
        EXPECT_EQ(match.GetLoser(), c.firstWins ? &b : &a);
    }
}

TEST(CompetitionRecords, SwappingSidesClearsTheResultAndMovesTheSides)
{
    CompetitionFolder folder;
    MatchTeam a(kWomenCategory, 0, kNoController, nullptr), b(kWomenCategory, 1, kNoController, nullptr);
    Match match;
    match.SetTeams(&a, &b, 2);
    // The bytes after these four are zero, and a 0-0 pair is not counted, so two sets stand before
    // the swap.
    const uint8_t scores[kScoreBytes] = {21, 15, 21, 19};
    match.SetResult(scores);
    match.SwapSides();
    EXPECT_FALSE(match.IsPlayed());
    EXPECT_EQ(match.GetSetsPlayed(), 0);
    EXPECT_EQ(match.GetFirstTeam(), &b);
    // The side number is read from the team, not from the match, so a swap has to renumber both
    // teams.
    EXPECT_EQ(b.GetSide(), 0);
    EXPECT_EQ(a.GetSide(), 1);
    for (int i = 0; i < kScoreBytes; ++i) EXPECT_EQ(match.SetScores()[i], 0);
}

TEST(CompetitionRecords, TheServerAlternatesAndAnEmptyDayIsNotPlayed)
{
    CompetitionFolder folder;
    MatchTeam team(kWomenCategory, 4, 0x10, nullptr);
    EXPECT_TRUE(team.IsHuman());
    PlayerInfo* first = team.GetPlayer(0);
    team.SwitchServer();
    EXPECT_NE(team.GetPlayer(0), first);
    team.SwitchServer();
    EXPECT_EQ(team.GetPlayer(0), first);
    Day day;
    EXPECT_FALSE(day.IsPlayed());
    EXPECT_EQ(day.GetMatch(0), nullptr);
}

TEST(CompetitionRecords, AnAutomaticResultKeepsTheRulesOfItsSets)
{
    CompetitionFolder folder;
    MatchTeam a(kWomenCategory, 0, kNoController, nullptr), b(kWomenCategory, 1, kNoController, nullptr);
    MatchTeam human(kWomenCategory, 2, 0xf0, nullptr);
    struct Format {
        uint8_t numset, startpoint;
    };
    for (const Format format : {Format{3, 0}, Format{3, 15}, Format{1, 10}, Format{1, 0}, Format{0, 5}}) {
        g_GameOptions.numset = format.numset;
        g_GameOptions.startpoint = format.startpoint;
        Match match;  // one record reused, as a play-off series does
        match.SetTeams(&a, &b, 0);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            // Seeding before each match lets a failing score be reproduced from its format and
            // seed alone.
            SeedRandom(seed);
            const PlayMatchRetCode code = match.PlayMatch();
            ASSERT_TRUE(match.IsPlayed());
            EXPECT_EQ(code, match.GetWinner() == &a ? kPlayMatchFirstWon : kPlayMatchSecondWon);
            const int winnerSets = code == kPlayMatchFirstWon ? match.GetSetsWonA() : match.GetSetsWonB();
            ASSERT_EQ(winnerSets, 2);
            const uint8_t* s = match.SetScores();
            const bool oneSet = format.numset == 1;
            // With one set, the first two are filled in as 21-19 and 19-21. The third, played to
            // 15, then decides, and the winner still ends with two sets.
            if (oneSet) {
                EXPECT_EQ(s[0], 21);
                EXPECT_EQ(s[1], 19);
                EXPECT_EQ(s[2], 19);
                EXPECT_EQ(s[3], 21);
            }
            for (int set = oneSet ? 2 : 0; set < match.GetSetsPlayed(); ++set) {
                const int x = s[2 * set], y = s[2 * set + 1];
                const int high = x > y ? x : y, low = x > y ? y : x;
                const int needed = set == 2 ? 15 : 21;
                // The third set starts from six tenths of the starting points, cut to a whole
                // number: 15 gives 9, 10 gives 6 and 5 gives 3.
                const int start = set == 2 ? static_cast<int>(format.startpoint * 0.6f) : format.startpoint;
                EXPECT_GE(high, needed);
                EXPECT_GE(low, start);
                // A two-point lead ends the set; past the needed points exactly two.
                if (high > needed) EXPECT_EQ(high - low, 2) << "set " << set << " " << x << "-" << y;
                EXPECT_FALSE(high == 21 && low == 0);  // a 21-0 set is booked 21-14 to 21-20
            }
            for (int set = match.GetSetsPlayed(); set < kSetSlots; ++set) EXPECT_EQ(s[2 * set] + s[2 * set + 1], 0);
        }
    }
    // A match with a human team is only marked played.
    Match withHuman;
    withHuman.SetTeams(&a, &human, 0);
    EXPECT_EQ(withHuman.PlayMatch(), kPlayMatchHuman);
    EXPECT_TRUE(withHuman.IsPlayed());
    EXPECT_EQ(withHuman.GetSetsPlayed(), 0);
}
