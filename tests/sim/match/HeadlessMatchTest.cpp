/*
 * Plays seeded matches through PlayHeadlessMatch and checks the report each one fills in. The
 * fixture works from inside the data set, because clip paths are relative, and puts the options
 * and the folder back afterwards. Two tests first look at a serve clip and skip themselves if it
 * cannot bring the ball into play, then share one check of scores and totals. The third plays one
 * seed twice and compares the results.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "tests/support/PressingPlayer.h"

namespace {

class HeadlessMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied before the first assertion, so that TearDown, which runs even after a failed
        // set-up, has real options to restore.
        saved = g_GameOptions;
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(here), 0);
        g_GameOptions = saved;
    }

    // Whether the installed serve clips carry the tossing hand, which puts the ball in
    // play; without it every serve runs out of time.
    static bool ServesTossTheBall()
    {
        AnimationBank bank;
        bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
        const AnimationClip* serve = bank.GetClip(27);
        // Only slot 27 is examined; an empty slot counts as no toss.
        return serve && serve->eventKind == kClipEventTrack;
    }

    static void ExpectRulesHeld(const HeadlessMatchReport& r, int sets)
    {
        EXPECT_EQ(r.failure, "");
        // Stops here for an unfinished match, since the winner is used as an index below.
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.setsWon[r.winner], 2);
        EXPECT_LT(r.setsWon[1 - r.winner], 2);
        int won[2] = {};
        // A one-set match plays only its deciding set, stored under index 2.
        for (int s = 0; s < r.setsPlayed; ++s) {
            const int a = r.setScores[s][0], b = r.setScores[s][1];
            // A 0-0 entry is a set that was not played and counts for neither side.
            if (a + b == 0)
                continue;
            const bool deciding = sets == 1 || s == 2;
            const int toWin = deciding ? 15 : 21;
            const int high = a > b ? a : b, low = a > b ? b : a;
            EXPECT_GE(high, toWin) << "set " << s;
            EXPECT_GE(high - low, 2) << "set " << s;
            // With 21 to win, 21-15 and 24-22 pass, but 23-20 fails because the set was already
            // over at 22-20.
            EXPECT_TRUE(high == toWin || high - low == 2) << "set " << s << " went on past its end";
            ++won[a > b ? 0 : 1];
        }
        // A one-set match also reports two sets won but has a score for only one, so the other is
        // added here: 1 + 1 = 2.
        EXPECT_EQ(won[r.winner] + (sets == 1 ? 1 : 0), 2);
        int byReason = 0;
        for (int n : r.pointsByReason)
            byReason += n;
        // Each point has exactly one reason and one serve, so all three totals must agree.
        EXPECT_EQ(byReason, r.points);
        EXPECT_EQ(r.serves, r.points);
    }

    GameOptions saved;
    char here[4096];
};

TEST_F(HeadlessMatchTest, SeededMatchesEndByTheRules)
{
    if (!ServesTossTheBall())
        GTEST_SKIP() << "the installed serve clips do not hold the ball in the tossing hand";
    struct Case { uint32_t seed; int level; int sets; int start; };
    // Seed, level, sets and start point: one single-set match and two of three sets, each at a
    // different level.
    const Case cases[] = {{1, 2, 1, 0}, {7, 0, 3, 10}, {12, 4, 3, 15}};
    int points = 0, longRallies = 0;
    for (const Case& c : cases) {
        HeadlessMatchConfig config;
        config.seed = c.seed;
        config.level = c.level;
        config.sets = c.sets;
        config.startPoint = c.start;
        HeadlessMatchReport r;
        ASSERT_TRUE(PlayHeadlessMatch(config, r));
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        ExpectRulesHeld(r, c.sets);
        EXPECT_GT(r.rallyTouches, r.points);  // balls are played, not only served
        points += r.points;
        longRallies += r.ralliesWithTwoAttacks;
    }
    // Sets reach the attackers' hands: a good share of the rallies see both sides attack.
    EXPECT_GT(longRallies * 10, points);
}

TEST_F(HeadlessMatchTest, TheSameSeedPlaysTheSameMatch)
{
    HeadlessMatchConfig config;
    config.seed = 3;
    config.sets = 1;
    config.startPoint = 10;
    config.maxSteps = 20000;
    HeadlessMatchReport a, b;
    ASSERT_TRUE(PlayHeadlessMatch(config, a));
    // Both runs share one process, so state left behind by the first would show as a difference in
    // the second.
    ASSERT_TRUE(PlayHeadlessMatch(config, b));
    EXPECT_EQ(a.failure, "");
    // Keeps two matches without a single point from passing as equal. Finishing is not required.
    EXPECT_GT(a.points, 0);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.rallyTouches, b.rallyTouches);
}

TEST_F(HeadlessMatchTest, AHumanPlaysEveryTouchFromThePad)
{
    if (!ServesTossTheBall())
        GTEST_SKIP() << "the installed serve clips do not hold the ball in the tossing hand";
    // Hides the fixture's member of the same name. TearDown restores the options, including
    // autoSet changed below, but not the controller, so this test puts that back itself.
    const ControllerState saved = g_Controllers[0];
    HeadlessMatchConfig config;
    config.seed = 2;
    config.level = 1;
    config.sets = 3;
    config.startPoint = 10;
    config.humanPad = 0;
    config.beforeStep = PressingPlayer();
    g_GameOptions.autoSet = 1;
    HeadlessMatchReport r;
    ASSERT_TRUE(PlayHeadlessMatch(config, r));
    g_Controllers[0] = saved;
    ExpectRulesHeld(r, 3);
    EXPECT_GT(r.servesInByTeam[0], 0);
    EXPECT_GT(r.touchesByTeam[0][0], 0);  // receptions and digs
    EXPECT_GT(r.touchesByTeam[0][1], 0);  // sets
    // More than a third: 30 sets need at least 11 attacks.
    EXPECT_GT(r.attacksByTeam[0] * 3, r.touchesByTeam[0][1]);  // a good share of the sets is attacked
    EXPECT_GT(r.blocksByTeam[0], 0);
}

}  // namespace
