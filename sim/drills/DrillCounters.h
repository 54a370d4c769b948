// The counters that the training state keeps for the drill it runs and that the
// drill states read and write: the step of the current attempt, attempts left,
// successes, the result message on show and the cross-fade timer.
#pragma once
#include <cstdint>

constexpr uint8_t kDrillAttempts = 10;

// Drill steps every drill shares; the exercise, result and end steps are the drills'.
enum DrillStep : int8_t {
    kStepRestart = -1,  // the pause menu's RESTART asks for a fresh run
    kStepSetUp = 0,     // the drill's reset runs
    kStepReady = 1,     // the reset is done; "GO" follows
    kStepGo = 2,        // "GO" is shown; its timer raises the step
    kStepWaiting = 3,   // waiting for the human
    kStepExercise = 4,  // 4 to 9: the exercise
    kStepRunOver = 12,  // a suit was granted; the next update ends the run
};

struct DrillCounters {
    // The training state's per-frame count-down: a running message that drops below
    // 0 ends, clears the message and raises the step by one.
    void Tick(float dt);
    // Message id for seconds (the training state's ShowMessage).
    void ShowMessage(float seconds, int32_t id);
    // The pause menu's RESTART.
    void RequestRestart();
    bool Fading() const { return fadeTimer != -1.0f; }

    int8_t step = kStepSetUp;
    uint8_t attemptsLeft = kDrillAttempts;
    uint8_t successes = 0;
    int32_t messageId = 0;      // a GAMEMESS number; 0 none
    float messageTimer = 0.0f;  // seconds
    float fadeTimer = -1.0f;    // -1 while no cross-fade runs
};
