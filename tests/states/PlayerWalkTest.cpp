// The real program walked like a player with keys through SDL's event queue: started
// straight into a match, through the pause menu (the statistics, a camera view
// chosen, the in-play options and their graphics page) and EXIT to the main menu;
// then the options menu, a graphics option changed and saved, and on the controls
// screen a capture that keeps the window running through a close request and is
// cancelled by Escape, a key of keyboard 1 rebound, and a quit signal in the middle of
// a last capture. The options and the binding are in the files afterwards.
#include "app/QuickStart.h"
#include "frontend/GameStateMenu.h"
#include "frontend/options/ControlsInit.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/camera/Camera.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "platform/EventInjection.h"
#include "platform/QuitSignals.h"
#include "shell/display/DisplayMode.h"
#include "shell/GameState.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/GameOptions.h"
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

#include <csignal>
#include <cstdlib>

namespace {

constexpr int kScanCodeG = 0x22;

// At the software renderer's frame rate a tapped direction can be held past the
// screens' repeat time, so the walk puts the focus where its taps would have and
// only confirms; the moves themselves are the screens' own tests.
void FocusPause(int button)
{
    MainInGame* menu = OverlayShown<MainInGame>();
    if (!menu) return;
    if (menu->Enabled(menu->focus)) menu->buttons[menu->focus]->Unfocus();
    menu->focus = static_cast<uint8_t>(button);
    menu->buttons[button]->Focus();
}

void FocusBindingRow(int row)
{
    ControlsInit* screen = Shown<ControlsInit>();
    if (!screen) return;
    screen->bindings->Unfocus();
    screen->bindings->SetFocusRow(row);
    screen->bindings->Focus();
}

int Binding(IniFile& file, const char* key)
{
    const char* value = file.GetValue("CONTROLLER 1", key);
    return value ? atoi(value) : -999;
}

using K = InjectedKey;

}  // namespace

TEST(PlayerWalk, ThroughThePauseMenuTheOptionsAndTheControls)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    IniFile installed;
    ASSERT_TRUE(installed.SetFile("computer.ini"));
    ASSERT_TRUE(installed.Load());
    const int upBefore = Binding(installed, "Up");
    uint8_t shadowBefore = 255, shadowAfter = 255;
    int framesWhileWaiting = 0;
    g_QuickStart = QuickStart();
    g_QuickStart.active = true;
    // Started without the launcher, which would have chosen the window's size.
    const DisplayMode displayBefore = g_DisplayMode;
    g_DisplayMode.width = 640;  // small enough for the software renderer to keep pace
    g_DisplayMode.height = 480;
    int hudFrames = 0;
    int focusChosen = -1;
    int modeAfter = -1;
    const std::vector<WalkStep> steps = {
        {"match-hud", [&] { return OverlayShows<Interface>()() && ++hudFrames > 30; }, {K::Escape}, 5, 180.0},
        {"pause-menu", OverlayShows<MainInGame>(), {K::Return}, 10, 30.0, true, [] { FocusPause(kPauseScout); }},
        {"statistics", OverlayShows<ShowStatics>(), {K::Return}, 20},
        {"pause-menu-camera",
         OverlayShows<MainInGame>(),
         {K::Return},
         10,
         30.0,
         false,
         [] { FocusPause(kPauseCamera); }},
        {"camera-choice",
         OverlayShows<SelectCamera>(),
         {K::Return},
         10,
         30.0,
         true,
         [&] {
             SelectCamera* camera = OverlayShown<SelectCamera>();
             focusChosen = camera->focus < kCameraChoiceCount - 1 ? camera->focus + 1 : 0;
             camera->buttons[camera->focus]->Unfocus();
             camera->focus = static_cast<uint8_t>(focusChosen);
             camera->buttons[focusChosen]->Focus();
         }},
        {"camera-chosen",
         [] {
             GameStateParentGame* play = GetPlayState();
             return OverlayShows<SelectCamera>()() && play->camera;
         },
         {K::Escape},
         10,
         30.0,
         false,
         [&] { modeAfter = GetPlayState()->camera->mode; }},
        {"pause-menu-options",
         OverlayShows<MainInGame>(),
         {K::Return},
         10,
         30.0,
         false,
         [] { FocusPause(kPauseOptions); }},
        {"in-play-options", OverlayShows<OptionsInGame>(), {K::Return}, 20},
        {"in-play-graphics", OverlayShows<MenuOptionsScreen>(), {K::Escape}, 20},
        {"in-play-options-again", OverlayShows<OptionsInGame>(), {K::Escape}, 10, 30.0, false},
        {"pause-menu-exit", OverlayShows<MainInGame>(), {K::Return}, 10, 30.0, false, [] { FocusPause(kPauseExit); }},
        {"main-menu-after-match",
         ScreenShown<MainMenu>(),
         {K::Return},
         10,
         120.0,
         true,
         [] {
             MainMenu* menu = Shown<MainMenu>();
             menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainOptions);
         }},
        {"options-menu",
         ScreenShown<MenuOptions>(),
         {K::Return},
         10,
         30.0,
         true,
         [&] { shadowBefore = g_GameOptions.shadow; }},
        {"options-graphics",
         [] {
             MenuOptionsScreen* page = Shown<MenuOptionsScreen>();
             return page && page->screen == 0;
         },
         {K::Right, K::Escape},
         20},
        {"options-menu-again",
         ScreenShown<MenuOptions>(),
         {K::Return},
         10,
         30.0,
         false,
         [&] {
             shadowAfter = g_GameOptions.shadow;
             MenuOptions* menu = Shown<MenuOptions>();
             menu->column.FocusOn(menu->buttons, kOptionsButtonCount, kOptionsControls);
         }},
        {"controls", ScreenShown<ControlsInit>(), {K::Down}, 20},
        {"controls-list",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->choosingController;
         },
         {K::Return},
         10,
         30.0,
         false,
         [] { FocusBindingRow(4); }},
        // The window's close request is handled (the game's window ignores it) while
        // the capture waits; Escape then cancels the capture.
        {"controls-wait",
         [&] {
             ControlsInit* screen = Shown<ControlsInit>();
             if (screen && screen->captureBegun) ++framesWhileWaiting;
             return screen && screen->captureBegun && framesWhileWaiting > 20;
         },
         {},
         5,
         30.0,
         true,
         [] { InjectCloseRequest(); }},
        {"controls-still-waiting",
         [&] {
             ControlsInit* screen = Shown<ControlsInit>();
             if (screen && screen->captureBegun) ++framesWhileWaiting;
             return screen && screen->captureBegun && framesWhileWaiting > 40;
         },
         {K::Escape},
         5,
         30.0,
         false},
        {"controls-cancelled",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->capturing && screen->inputDelay < 0.0f && !screen->choosingController;
         },
         {K::Return},
         5,
         30.0,
         false},
        {"controls-wait-again",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && screen->captureBegun;
         },
         {K::G},
         5,
         30.0,
         false},
        {"controls-rebound",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->capturing && screen->inputDelay < 0.0f &&
                    Binding(g_ComputerIni, "Button00") == kScanCodeG;
         },
         {K::Escape},
         5},
        {"options-menu-third",
         ScreenShown<MenuOptions>(),
         {K::Return},
         10,
         30.0,
         false,
         [] {
             MenuOptions* menu = Shown<MenuOptions>();
             menu->column.FocusOn(menu->buttons, kOptionsButtonCount, kOptionsControls);
         }},
        {"controls-again", ScreenShown<ControlsInit>(), {K::Down}, 10, 30.0, false},
        {"controls-list-again",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->choosingController;
         },
         {K::Return},
         10,
         30.0,
         false,
         [] { FocusBindingRow(0); }},
        // A quit signal ends the program in the middle of a capture: the frame loop runs.
        {"controls-quit",
         [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && screen->captureBegun;
         },
         {},
         10,
         30.0,
         false,
         [] { raise(SIGTERM); }},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/player-walk/");
    ClearQuitSignal();
    g_QuickStart = QuickStart();
    g_DisplayMode = displayBefore;
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_GE(focusChosen, 0);
    EXPECT_EQ(modeAfter, focusChosen) << "the chosen view is the match camera's mode";
    EXPECT_NE(shadowBefore, 255);
    EXPECT_EQ(shadowAfter, shadowBefore < 2 ? shadowBefore + 1 : shadowBefore);

    // gameopt.ini was saved as the page was left, computer.ini at the end of the run.
    IniFile options;
    ASSERT_TRUE(options.SetFile("gameopt.ini"));
    ASSERT_TRUE(options.Load());
    EXPECT_EQ(atoi(options.GetValue("GFX_OPTIONS", "shadow")), shadowAfter);
    IniFile computer;
    ASSERT_TRUE(computer.SetFile("computer.ini"));
    ASSERT_TRUE(computer.Load());
    EXPECT_EQ(Binding(computer, "Button00"), kScanCodeG);
    EXPECT_EQ(Binding(computer, "Up"), upBefore) << "the capture the program quit in bound nothing";
}
