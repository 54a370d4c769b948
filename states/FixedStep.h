// The match's fixed step: a frame's time is added to what the last frame left and cut
// into steps of exactly 0.0166 s while more than a step remains (the test is strictly
// greater), and what is left is carried. What runs around the steps depends on the
// play gate, the replays and the cut-scenes, decided once per frame.
#pragma once
#include <cstdint>

constexpr float kFixedStep = 0.0166f;

// What one match frame does around its steps.
struct MatchFramePlan {
    bool runSteps = false;            // the fixed steps run (polling the controllers each step)
    bool pollWholeFrame = false;      // the controllers are polled once with the frame's time
    bool clearRemainder = false;      // the carried time is dropped
    bool updatePartBoxes = false;     // the bodies keep their boxes while play stands still
    bool directorBeforeView = false;  // the camera director runs before the overlays
    bool updateSpurts = false;
};

// gate: the overlays let play run and every body is sound. The live replay playing
// outside a cut-scene stops the steps; the viewing replay never does (play goes on
// underneath it, and the director then runs once, after the replay frame is shown).
MatchFramePlan PlanMatchFrame(bool gate, bool replayPlaying, bool viewReplayPlaying, bool scriptRunning);

// Runs step(kFixedStep) while remainder + dt exceeds a step; remainder keeps the rest.
// Returns the number of steps.
template <typename StepFunction>
int RunFixedSteps(float& remainder, float dt, StepFunction&& step)
{
    float accumulated = remainder + dt;
    int count = 0;
    while (accumulated > kFixedStep) {
        step(kFixedStep);
        accumulated -= kFixedStep;
        ++count;
    }
    remainder = accumulated;
    return count;
}

// The training state's steps: the whole of dt in steps of at most 0.0166 s; a rest of
// 0.0001 s or less is dropped and nothing is carried (a frame runs at least one step).
// Returns the number of steps.
template <typename StepFunction>
int RunTrainingSteps(float dt, StepFunction&& step)
{
    constexpr float kDroppedRest = 0.0001f;
    float remaining = dt;
    int count = 0;
    if (!(remaining > 0.0f)) return 0;
    do {
        const float slice = remaining < kFixedStep ? remaining : kFixedStep;
        step(slice);
        remaining -= slice;
        ++count;
    } while (remaining > kDroppedRest);
    return count;
}
