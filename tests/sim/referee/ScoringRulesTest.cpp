/*
 * Checks the referee's scoring functions on their own, without a match: when a set is won, what a
 * set is played to, and which gesture and message follow a reason.
 */
#include <gtest/gtest.h>

#include "sim/referee/Referee.h"

namespace {

TEST(ScoringRulesTest, SetsNeedThePointsToWinAndATwoPointLead)
{
    struct Case { int a, b, toWin; bool won; };
    // 22:21 has the points but not the lead, 20:10 the reverse; 40:38 shows that play goes on past
    // 21 until the lead is there.
    const Case cases[] = {
        {21, 19, 21, true}, {21, 20, 21, false}, {22, 21, 21, false}, {23, 21, 21, true},
        {20, 10, 21, false}, {15, 13, 15, true}, {15, 14, 15, false}, {40, 38, 21, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSetWon(c.a, c.b, c.toWin), c.won) << c.a << ":" << c.b;
}

TEST(ScoringRulesTest, DecidingSetPlaysToFifteenFromScaledStartPoints)
{
    const int startPoints[] = {0, 5, 10, 15};
    // Each start value is cut to three fifths, so 10 gives 6.
    const int deciding[] = {0, 3, 6, 9};
    for (int i = 0; i < 4; ++i) {
        uint8_t toWin = 0;
        int start = -1;
        SetRules(2, startPoints[i], toWin, start);
        EXPECT_EQ(toWin, 15);
        EXPECT_EQ(start, deciding[i]);
        SetRules(1, startPoints[i], toWin, start);
        EXPECT_EQ(toWin, 21);
        EXPECT_EQ(start, startPoints[i]);
    }
}

TEST(ScoringRulesTest, GesturesAndMessagesByReason)
{
    struct Case { int reason, gesture, message; };
    const Case cases[] = {
        {1, 136, 2}, {2, 137, 2}, {3, 136, 1}, {4, 137, 1}, {5, 138, 3},
        {7, 138, 4}, {8, 134, 5}, {9, 140, 7},
        {0, -1, 99}, {6, -1, 99}, {10, -1, 99}, {11, -1, 99}, {12, -1, 99}, {-5, -1, 99}, {255, -1, 99},
    };
    for (const Case& c : cases) {
        // The 99 must survive when a reason has no gesture.
        int message = 99;
        EXPECT_EQ(GestureForReason(c.reason, message), c.gesture) << c.reason;
        EXPECT_EQ(message, c.message) << c.reason;
    }
}

}  // namespace
