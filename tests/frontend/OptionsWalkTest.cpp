// The real program walked from the main menu into the options: a graphics option
// changed and saved, and on the controls screen a capture that keeps the window
// running through a close request and is cancelled by Escape, a key of keyboard 1
// rebound through SDL's event queue, and a quit signal in the middle of a last
// capture. The options and the binding are in the files afterwards.
#include "frontend/GameStateMenu.h"
#include "frontend/options/ControlsInit.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/screens/MainMenu.h"
#include "platform/EventInjection.h"
#include "platform/QuitSignals.h"
#include "shell/GameState.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kScanCodeG = 0x22;

template <class Screen>
Screen* Shown()
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu || g_GameState != menu || menu->fadeTime != -1.0f || menu->boxActive) return nullptr;
    return dynamic_cast<Screen*>(menu->current);
}

template <class Screen>
std::function<bool()> ScreenShown()
{
    return [] { return Shown<Screen>() != nullptr; };
}

int Binding(const IniFile& file, const char* key)
{
    const char* value = const_cast<IniFile&>(file).GetValue("CONTROLLER 1", key);
    return value ? atoi(value) : -999;
}

using K = InjectedKey;

}  // namespace

TEST(OptionsWalk, OptionsAndARebindAreKeptWhileTheWindowRunsThroughCaptures)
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
    const std::vector<WalkStep> steps = {
        {"main-menu", ScreenShown<MainMenu>(), {K::Down, K::Down, K::Return}, 20, 60.0, false},
        {"options-menu", ScreenShown<MenuOptions>(), {K::Return}, 20, 30.0, true,
         [&] { shadowBefore = g_GameOptions.shadow; }},
        {"options-graphics", [] {
             MenuOptionsScreen* page = Shown<MenuOptionsScreen>();
             return page && page->screen == 0;
         }, {K::Right, K::Escape}, 20},
        {"options-menu-again", ScreenShown<MenuOptions>(), {K::Down, K::Down, K::Down, K::Down, K::Return}, 10, 30.0,
         false, [&] { shadowAfter = g_GameOptions.shadow; }},
        {"controls", ScreenShown<ControlsInit>(), {K::Down, K::Down, K::Down, K::Down, K::Down, K::Return}, 20},
        // The window's close request is handled (the game's window ignores it) while
        // the capture waits; Escape then cancels the capture.
        {"controls-wait", [&] {
             ControlsInit* screen = Shown<ControlsInit>();
             if (screen && screen->captureBegun) ++framesWhileWaiting;
             return screen && screen->captureBegun && framesWhileWaiting > 30;
         }, {}, 5, 30.0, true, [] { InjectCloseRequest(); }},
        {"controls-still-waiting", [&] {
             ControlsInit* screen = Shown<ControlsInit>();
             if (screen && screen->captureBegun) ++framesWhileWaiting;
             return screen && screen->captureBegun && framesWhileWaiting > 90;
         }, {K::Escape}, 5, 30.0, false},
        {"controls-cancelled", [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->capturing && screen->inputDelay < 0.0f && !screen->choosingController;
         }, {K::Return}, 5, 30.0, false},
        {"controls-wait-again", [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && screen->captureBegun;
         }, {K::G}, 5, 30.0, false},
        {"controls-rebound", [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && !screen->capturing && screen->inputDelay < 0.0f &&
                    Binding(g_ComputerIni, "Button00") == kScanCodeG;
         }, {K::Escape}, 5},
        {"options-menu-third", ScreenShown<MenuOptions>(), {K::Down, K::Down, K::Down, K::Down, K::Return}, 10, 30.0,
         false},
        {"controls-again", ScreenShown<ControlsInit>(), {K::Down, K::Return}, 20, 30.0, false},
        // A quit signal ends the program in the middle of a capture: the frame loop runs.
        {"controls-quit", [] {
             ControlsInit* screen = Shown<ControlsInit>();
             return screen && screen->captureBegun;
         }, {}, 10, 30.0, false, [] { raise(SIGTERM); }},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/options-walk/");
    ClearQuitSignal();
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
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
