// Runs the real program in this process (WinMain: launcher, window, start-up, main
// loop) and walks it like a player: each step waits until the screen it names is
// shown, saves a screenshot of it under the artefacts, then taps keys through SDL's
// event queue. A step that waits too long fails the walk and ends the program.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/EventInjection.h"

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
