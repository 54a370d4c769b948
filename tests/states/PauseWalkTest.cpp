// The real program started straight into a match and walked through the pause menu
// with keys through SDL's event queue: the statistics, a camera view chosen, the
// in-play options and their graphics page, then EXIT back to the main menu and out.
#include "app/QuickStart.h"
#include "frontend/GameStateMenu.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/camera/Camera.h"
#include "shell/display/DisplayMode.h"
#include "shell/GameState.h"
#include "states/GameStateInGame.h"
#include "states/overlays/Interface.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/OptionsInGame.h"
#include "states/overlays/SelectCamera.h"
#include "states/overlays/ShowStatics.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

namespace {

// The play state's overlay once it is settled: no cross-fade, nothing waiting.
template <class Overlay>
Overlay* Current()
{
    GameStateParentGame* play = GetPlayState();
    // Each of these marks a change still under way. Keys sent then could reach an overlay that is
    // about to be replaced, so a half-finished switch counts as no overlay at all.
    if (!play || play->id != kStateInGame || play->overlayFadeTime != kNoFade || play->nextOverlay ||
        play->sceneFadeTime != kNoFade)
        return nullptr;
    // The cast gives null for an overlay of another type, so the result also tells which screen is
    // up.
    return dynamic_cast<Overlay*>(play->currentOverlay);
}

template <class Overlay>
std::function<bool()> Shows()
{
    // The lambda captures nothing and looks the overlay up at each call, so it can be built before
    // the match exists.
    return [] { return Current<Overlay>() != nullptr; };
}

bool MainMenuShown()
{
    // The menu has to be the active state, with no fade running and no message box open, before
    // its current screen is tested for being the main menu.
    GameStateMenu* menu = RunningMenuState();
    return menu && g_GameState == menu && menu->fadeTime == -1.0f && !menu->boxActive &&
           dynamic_cast<MainMenu*>(menu->current);
}

using K = InjectedKey;

}  // namespace

TEST(PauseWalk, ThroughThePauseMenuAndItsScreensAndOutOfTheMatch)
{
    DisplayLock display;
    // The program runs in a temporary copy of the data, so files it saves by relative path do not
    // touch the installed set.
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    g_QuickStart = QuickStart();
    g_QuickStart.active = true;
    // Started without the launcher, which would have chosen the window's size.
    const DisplayMode displayBefore = g_DisplayMode;
    g_DisplayMode.width = 1024;
    g_DisplayMode.height = 768;
    // These are captured by reference in the steps below. The HUD counter rises only when the HUD
    // is settled, so the first step is met at the 61st such check.
    int hudFrames = 0;
    int focusChosen = -1;
    int modeAfter = -1;
    // The numbers of Down keys depend on the order of a menu's buttons and on the one focused when
    // it appears, so reordering a menu changes what these steps choose.
    const std::vector<WalkStep> steps = {
        {"match-hud", [&] { return Shows<Interface>()() && ++hudFrames > 60; }, {K::Escape}, 5, 180.0},
        {"pause-menu", Shows<MainInGame>(), {K::Down, K::Return}, 20},
        {"statistics", Shows<ShowStatics>(), {K::Return}, 20},
        {"pause-menu-camera", Shows<MainInGame>(), {K::Down, K::Down, K::Return}, 10, 30.0, false},
        {"camera-choice", Shows<SelectCamera>(), {K::Down, K::Return}, 20, 30.0, true,
         [&] {
             const int focus = Current<SelectCamera>()->focus;
             // The row that Down should reach: one further, or the same row when the focus is
             // already on the last choice.
             focusChosen = focus < kCameraChoiceCount - 1 ? focus + 1 : focus;
         }},
        {"camera-chosen", [] {
             // The camera is tested here because the step's action reads its mode; a null play
             // state already fails in Shows, before it is dereferenced.
             GameStateParentGame* play = GetPlayState();
             return Shows<SelectCamera>()() && play->camera;
         }, {K::Escape}, 20, 30.0, false, [&] { modeAfter = GetPlayState()->camera->mode; }},
        {"pause-menu-options", Shows<MainInGame>(), {K::Down, K::Down, K::Down, K::Return}, 10, 30.0, false},
        {"in-play-options", Shows<OptionsInGame>(), {K::Return}, 20},
        {"in-play-graphics", Shows<MenuOptionsScreen>(), {K::Escape}, 20},
        {"in-play-options-again", Shows<OptionsInGame>(), {K::Escape}, 10, 30.0, false},
        {"pause-menu-exit", Shows<MainInGame>(), {K::Down, K::Down, K::Down, K::Down, K::Down, K::Return}, 10, 30.0,
         false},
        {"main-menu-after-match", MainMenuShown, {K::Escape, K::Return}, 20, 120.0},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/pause-walk/");
    // Both globals are put back so that later tests in the same process start from the defaults.
    g_QuickStart = QuickStart();
    g_DisplayMode = displayBefore;
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    // Both values start at -1, so without this check a walk that never reached the camera screen
    // would satisfy the comparison below.
    EXPECT_GE(focusChosen, 1);
    EXPECT_EQ(modeAfter, focusChosen) << "the chosen view is the match camera's mode";
}
