// The play states' small rules: the fade target's size, the shadow picks, the scene's
// models by the referee switch, the result of the match before play, and the HUD
// message and set scores the referee hands over, and the net put back at rest.
#include <gtest/gtest.h>

#include "shell/settings/GameOptions.h"
#include "sim/match/MatchResult.h"
#include "states/GameStateInGame.h"
#include "states/hooks/PlayRallyHooks.h"
#include "world/net/Net.h"

TEST(PlayStateParts, TheFadeTargetFollowsTheDisplayHeightAndFitsTheBackBuffer)
{
    struct Case {
        int height, bufferWidth, bufferHeight;
        uint16_t size;
    };
    const Case cases[] = {
        {511, 640, 511, 256},
        {512, 640, 512, 512},
        {1023, 1280, 1023, 512},
        {1024, 1280, 1024, 1024},
        // a back buffer smaller than the target: the largest that fits
        {1024, 1280, 800, 512},
        {480, 640, 480, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameStateParentGame::RenderTargetSize(c.height, c.bufferWidth, c.bufferHeight), c.size) << c.height;
}

TEST(PlayStateParts, TheTwoOldestShadowsInViewAreRendered)
{
    struct Case {
        int ages[5];
        bool inView[5];
        int first, second;
    };
    const Case cases[] = {
        {{3, 7, 5, 1, 0}, {true, true, true, true, true}, 1, 2},
        {{3, 7, 5, 1, 0}, {true, false, true, true, true}, 2, 0},
        {{4, 4, 4, 4, 4}, {true, true, true, true, true}, 0, 1},  // a tie keeps the earlier index
        {{255, 0, 0, 0, 0}, {false, false, false, true, false}, 3, -1},
    };
    for (const Case& c : cases) {
        int picks[2];
        PickShadowRenders(c.ages, c.inView, 5, picks);
        EXPECT_EQ(picks[0], c.first);
        EXPECT_EQ(picks[1], c.second);
    }
}

TEST(PlayStateParts, TheRefereeCountsInTheSceneOnlyWithItsSwitchOn)
{
    GameStateInGame match;
    g_GameOptions.referee = 1;
    EXPECT_EQ(match.CountSceneModels(), 5);
    EXPECT_TRUE(match.IsRefereeModel(4));
    g_GameOptions.referee = 0;
    EXPECT_EQ(match.CountSceneModels(), 4);
    EXPECT_FALSE(match.IsRefereeModel(4));
    EXPECT_EQ(match.GetSceneModel(7), nullptr);
    g_GameOptions = GameOptions();
}

TEST(PlayStateParts, AOneSetMatchShowsItsSetAsTheDecidingThird)
{
    MatchResult result;
    result.setsWon[0] = 2;
    result.setScores[4][1] = 9;
    ResetMatchResult(result, 1);
    EXPECT_EQ(result.setsWon[0], 0);
    EXPECT_EQ(result.setScores[0][0], 21);
    EXPECT_EQ(result.setScores[0][1], 19);
    EXPECT_EQ(result.setScores[1][0], 19);
    EXPECT_EQ(result.setScores[1][1], 21);
    EXPECT_EQ(result.setScores[4][1], 0);
    ResetMatchResult(result, 3);
    for (auto& set : result.setScores) EXPECT_EQ(set[0] + set[1], 0);
}

TEST(PlayStateParts, TheRefereesMessagesAndSetScoresReachTheHudAndTheResult)
{
    GameStateInGame match;
    PlayRallyHooks hooks(match);
    hooks.SetGameMessage(9);
    EXPECT_EQ(match.hudMessage, 9);
    hooks.SetGameMessage(13);  // no such message: nothing is shown
    EXPECT_EQ(match.hudMessage, 0);
    hooks.SetGameMessage(-1);
    EXPECT_EQ(match.hudMessage, 0);
    g_MatchResult = MatchResult{};
    hooks.StoreSetScore(0, 1, 21);
    hooks.StoreSetScore(0, 0, 17);
    hooks.StoreSetScore(7, 0, 21);  // out of the record: dropped
    EXPECT_EQ(g_MatchResult.setScores[0][1], 21);
    EXPECT_EQ(g_MatchResult.setScores[0][0], 17);
    g_MatchResult = MatchResult{};
}

TEST(PlayStateParts, TheNetPutBackBetweenRalliesStandsWhereItStartedTheMatch)
{
    GameStateInGame match;
    Net net;
    net.InitSimulation();
    const Vec3 tape = net.grid[0][kNetColumns / 2];
    net.grid[0][kNetColumns / 2].y -= 5.0f;  // pushed by a ball
    net.animating = 1;
    match.net = &net;
    PlayRallyHooks hooks(match);
    hooks.ResetNet();
    EXPECT_FLOAT_EQ(net.grid[0][kNetColumns / 2].y, tape.y);
    EXPECT_EQ(net.animating, 0);
    match.net = nullptr;
}
