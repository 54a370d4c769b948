// A seeded computer match at Camping drawn into a window of its own, for tests that
// save screenshots of play: run from the test data set, with the options and the
// match set-up put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/sim/camera/PlayScene.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

class DrawnMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        savedOptions_ = g_GameOptions;
        savedSetup_ = g_MatchSetup;
    }
    void TearDown() override
    {
        if (loaded_) scene_.Release(match_->ball);
        match_.reset();
        window_.reset();
        g_GameOptions = savedOptions_;
        g_MatchSetup = savedSetup_;
        ASSERT_EQ(chdir(here_), 0);
    }

    // Opens the window, then sets up the match (shadows from the sun) and its scene.
    ::testing::AssertionResult Open(uint32_t seed, int width, int height)
    {
        constexpr uint8_t kWomen = 1;
        window_.emplace(width, height);
        if (!window_->Ok()) return ::testing::AssertionFailure() << "no window";
        PrepareSceneDrawing(width, height);
        BuildArenaAndTeamLists(ReadTeamTitle);
        if (g_TeamCounts[kWomen] < 2) return ::testing::AssertionFailure() << "fewer than two women's teams";
        g_GameOptions.shadow = 2;
        match_.emplace(seed);
        if (!scene_.Load("Camping", match_->ball)) return ::testing::AssertionFailure() << "Camping did not load";
        loaded_ = true;
        scene_.BuildBodies(match_->bank.get());
        return ::testing::AssertionSuccess();
    }

    std::optional<GlTestWindow> window_;
    std::optional<ComputerMatch> match_;
    PlayScene scene_;

private:
    char here_[4096] = {};
    GameOptions savedOptions_;
    MatchSetup savedSetup_;
    bool loaded_ = false;
};
