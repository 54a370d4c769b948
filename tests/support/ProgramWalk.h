// Runs the real program in this process (WinMain: launcher, window, start-up, main
// loop) and walks it like a player: each step waits until the screen it names is
// shown, saves a screenshot of it under the artefacts, then taps keys through SDL's
// event queue. A step that waits too long fails the walk and ends the program.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frontend/GameStateMenu.h"
#include "platform/EventInjection.h"
#include "shell/GameState.h"
#include "states/GameStateParentGame.h"

struct WalkStep {
    std::string name;               // what the step waits for; also the screenshot's name
    std::function<bool()> ready;    // the screen is the expected one and settled
    std::vector<InjectedKey> keys;  // tapped one after another once it is ready
    int settleFrames = 10;          // frames to wait after ready before the screenshot (0: at once)
    double timeoutSeconds = 30.0;
    bool screenshot = true;
    std::function<void()> onReady;  // runs after the screenshot, before the keys
};

struct WalkResult {
    int exitCode = -1;
    int stepsDone = 0;
    std::string failure;                   // empty when every step passed
    std::vector<std::string> screenshots;  // paths written
    std::vector<double> frameSeconds;      // the time between frames, over the walk
};

// The walk runs in the working directory, which must hold the data set. The last
// step should make the program quit; otherwise the walk closes the window after it.
WalkResult RunProgramWalk(const std::vector<WalkStep>& steps, const std::string& artefactPrefix);

// The frame times measured between two steps' names (inclusive of the first).
std::vector<double> FrameTimesDuring(const WalkResult& result, const std::string& step);

// What a step waits for
// The menu state's screen once it is settled: the menu state runs, no cross-fade, no box.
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

// The match's overlay once it is settled: no cross-fade, nothing waiting, the loading
// screen's fade over the court done.
template <class Overlay>
Overlay* OverlayShown()
{
    GameStateParentGame* play = GetPlayState();
    if (!play || play->id != kStateInGame || play->overlayFadeTime != kNoFade || play->nextOverlay ||
        play->sceneFadeTime != kNoFade)
        return nullptr;
    return dynamic_cast<Overlay*>(play->currentOverlay);
}

template <class Overlay>
std::function<bool()> OverlayShows()
{
    return [] { return OverlayShown<Overlay>() != nullptr; };
}

// The menu state's message box, wholly faded in, with this upper line.
bool BoxAsks(const char* upper);
