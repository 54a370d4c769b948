#include "sim/statistics/MatchStatistics.h"

#include <gtest/gtest.h>

#include "sim/athletes/Player.h"

namespace {

class Statistics : public ::testing::Test {
protected:
    // Athletes 0 and 1 play for team 0, 2 and 3 for team 1.
    void Stroke(int i, int clipKind) { stats.CountAction(&athletes[i], clipKind, i / 2, i % 2); }

    Player athletes[4] = {Player(0), Player(1), Player(0), Player(1)};
    MatchStatistics stats;
};

TEST_F(Statistics, AceCountsTheServiceWonAndAServeFaultOnlyTried)
{
    Stroke(0, 0);
    stats.CountPoint(0);
    Stroke(0, 0);
    stats.CountPoint(1);  // a serve fault
    EXPECT_EQ(stats.GetPlayerTotal(0, 0, kCountService, kCountAttempts), 2);
    EXPECT_EQ(stats.GetPlayerTotal(0, 0, kCountService, kCountWon), 1);
    EXPECT_EQ(stats.GetTeamTotal(1, kCountService, kCountWon), 0);
}

TEST_F(Statistics, AnInterveningStrokeOfAnotherKindTakesTheWinAway)
{
    Stroke(0, 1);  // attack
    Stroke(2, 2);  // the other team digs it (a bump ends the last kind)
    stats.CountPoint(0);
    EXPECT_EQ(stats.GetTeamTotal(0, kCountAttack, kCountAttempts), 1);
    EXPECT_EQ(stats.GetTeamTotal(0, kCountAttack, kCountWon), 0);
    Stroke(3, 3);  // a block that scores
    stats.CountPoint(1);
    EXPECT_EQ(stats.GetTeamSetCount(1, 0, kCountBlock, kCountWon), 1);
}

TEST_F(Statistics, BestRunsAreRecordedWhileTheyRunAndPerSet)
{
    for (int i = 0; i < 3; ++i) {
        Stroke(1, 0);
        stats.CountPoint(0);
        EXPECT_EQ(stats.GetBestTeamRun(0, 0), i + 1);
    }
    EXPECT_EQ(stats.GetBestPlayerRun(0, 1, 0), 3);
    stats.CountPoint(1);  // no stroke of team 1 counted: the player run ends
    EXPECT_EQ(stats.GetBestTeamRun(1, 0), 1);
    EXPECT_EQ(stats.GetBestTeamRun(0, 0), 3);
    EXPECT_EQ(stats.runPlayer, nullptr);

    stats.ResetRuns();
    stats.SetSetIndex(1);
    for (int i = 0; i < 5; ++i) stats.CountPoint(0);
    EXPECT_EQ(stats.GetBestTeamRun(0, 1), 5);
    EXPECT_EQ(stats.GetBestTeamRunOfMatch(0), 5);
    EXPECT_EQ(stats.GetBestTeamRun(0, 0), 3);
}

TEST_F(Statistics, SetIndexRallyStartAndBadWinnersAreGuarded)
{
    stats.SetSetIndex(7);  // a one-set match counts in slot 2; beyond clamps there
    Stroke(2, 1);
    EXPECT_EQ(stats.GetTeamSetCount(1, 2, kCountAttack, kCountAttempts), 1);
    stats.StartRally();
    stats.CountPoint(1);  // the attack was in the rally before
    EXPECT_EQ(stats.GetTeamTotal(1, kCountAttack, kCountWon), 0);
    stats.CountPoint(5);
    stats.CountPoint(-1);
    EXPECT_EQ(stats.GetBestTeamRun(1, 2), 1);
    EXPECT_EQ(stats.GetPlayerTotal(3, 0, 0, 0), 0);
    EXPECT_EQ(stats.GetTeamSetCount(0, 3, 0, 0), 0);
    stats.Reset();
    EXPECT_EQ(stats.GetTeamTotal(1, kCountAttack, kCountAttempts), 0);
    EXPECT_EQ(stats.lastKind, kCountNone);
}

}  // namespace
