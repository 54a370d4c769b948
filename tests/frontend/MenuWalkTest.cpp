// The real program walked from the launcher through the logos and the menus to the
// loading screen and the match, back, to a drill, and out by the main menu's QUIT.
#include "frontend/GameStateMenu.h"
#include "frontend/screens/EndLoghi.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "shell/GameState.h"
#include "shell/settings/MatchSetup.h"
#include "frontend/loading/GameLoading.h"
#include "states/GameStateLoghi.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

GameStateLoghi* Logos() { return g_GameState ? dynamic_cast<GameStateLoghi*>(g_GameState) : nullptr; }

bool StateRuns(uint8_t id) { return g_GameState && g_GameState->id == id && g_RequestedStateId == id; }

// The loading screen, or the play state it led to: a slow frame (under a sanitizer)
// can load the whole match in the loading screen's first frame after its fade-in.
std::function<bool()> LoadingOrPlay(uint8_t playState)
{
    return [playState] { return Shown<GameLoading>() || StateRuns(playState); };
}

// The menus are asked for as the pause menu's exit would.
void BackToTheMenus() { g_RequestedStateId = kStateMenu; }

// The controller icon of keyboard 1 has slid under team A.
bool KeyboardUnderTeamA()
{
    SelectControllers* screen = Shown<SelectControllers>();
    return screen && g_MatchSetup.controllers[0] == 0 && screen->iconX[0] == screen->ColumnX(kColumnA);
}

using K = InjectedKey;

}  // namespace

TEST(MenuWalk, FromTheLogosThroughTheSetUpScreensAndOut)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    uint8_t teamsSeen[2] = {};
    uint8_t venueSeen = 0;
    uint8_t drillSeen = 0;
    const std::vector<WalkStep> steps = {
        {"logo-image0", [] { return Logos() && Logos()->phase == kLoghiImages && Logos()->timer > 1.0f; }, {}, 2},
        {"logo-image1", [] { return Logos() && Logos()->timer > 4.5f && Logos()->timer < 6.0f; }, {}, 2},
        {"logo-title", [] { return Logos() && Logos()->phase == kLoghiLogo; }, {}, 1, 30.0, false},
        {"title-glide",
         [] {
             GameStateMenu* menu = RunningMenuState();
             return menu && dynamic_cast<EndLoghi*>(menu->current) &&
                    static_cast<EndLoghi*>(menu->current)->time > 0.2f;
         },
         {},
         1},
        {"main-menu",
         ScreenShown<MainMenu>(),
         {K::Return},
         20,
         30.0,
         true,
         [] {
             g_MatchSetup.teams[0] = 5;  // known teams to change: LAND against DINO
             g_MatchSetup.teams[1] = 3;
         }},
        {"team-choice", ScreenShown<SelectTeam>(), {K::Right, K::Down, K::Left, K::Left}, 20},
        {"team-choice-changed",
         ScreenShown<SelectTeam>(),
         {K::Return},
         10,
         30.0,
         true,
         [&] { std::copy(g_MatchSetup.teams, g_MatchSetup.teams + 2, teamsSeen); }},
        {"venue-choice",
         ScreenShown<SelectPitch>(),
         {K::Return},
         20,
         30.0,
         true,
         [&] { venueSeen = g_MatchSetup.arena; }},
        {"controllers", ScreenShown<SelectControllers>(), {K::Left}, 20},
        {"controllers-team-a", KeyboardUnderTeamA, {K::Return}, 5},
        {"loading", LoadingOrPlay(kStateInGame), {}, 0, 30.0},
        {"match", [] { return StateRuns(kStateInGame); }, {}, 60, 90.0, true, BackToTheMenus},
        {"main-menu-after-match",
         ScreenShown<MainMenu>(),
         {K::Return},
         10,
         30.0,
         true,
         [] {
             // A tap can outlast the repeat at the software renderer's frame rate: the
             // focus is put on TRAINING as a press down would, past COMPETITIONS.
             MainMenu* menu = Shown<MainMenu>();
             menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainTraining);
         }},
        {"training-choice",
         ScreenShown<SelectTraining>(),
         {K::Return},
         20,
         30.0,
         true,
         [] {
             SelectTraining* screen = Shown<SelectTraining>();
             screen->column.FocusOn(screen->buttons, kTrainingButtonCount, 2);  // as two presses down
         }},
        {"training-controllers",
         ScreenShown<SelectControllers>(),
         {K::Left},
         20,
         30.0,
         true,
         [&] { drillSeen = g_MatchSetup.drill; }},
        {"training-team-a", KeyboardUnderTeamA, {K::Escape}, 5},
        {"training-again", ScreenShown<SelectTraining>(), {K::Return}, 5, 30.0, false},
        {"drill-controllers", ScreenShown<SelectControllers>(), {K::Left}, 5, 30.0, false},
        {"drill-ready", KeyboardUnderTeamA, {K::Return}, 5, 30.0, false},
        {"drill-loading", LoadingOrPlay(kStateTraining), {}, 0},
        {"drill", [] { return StateRuns(kStateTraining); }, {}, 60, 90.0, true, BackToTheMenus},
        {"training-after-drill", ScreenShown<SelectTraining>(), {K::Escape}, 10},
        {"quit-focused", ScreenShown<MainMenu>(), {K::Escape}, 5, 30.0, false},
        {"main-menu-quit",
         [] { return Shown<MainMenu>() && Shown<MainMenu>()->column.cursor == kMainQuit; },
         {K::Return},
         5},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/menu-walk/");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    // Right on team A, then down to team B and left twice.
    EXPECT_EQ(teamsSeen[0], 6);
    EXPECT_EQ(teamsSeen[1], 1);
    EXPECT_EQ(drillSeen, 16);  // the third drill, SET
    EXPECT_EQ(venueSeen, 0);
    std::vector<double> menuFrames = FrameTimesDuring(result, "team-choice");
    if (!menuFrames.empty()) {
        std::sort(menuFrames.begin(), menuFrames.end());
        printf("menu frame time: median %.2f ms, worst %.2f ms over %zu frames\n",
               1000 * menuFrames[menuFrames.size() / 2], 1000 * menuFrames.back(), menuFrames.size());
    }
}
