// What every drill does the same way around its own exercise: the restart, the "GO"
// of a new attempt, the judging of an attempt with its result message, and the end of an
// attempt, which fades into the next one, grants a suit for a perfect run (saved
// at once in the game options) or ends the run.
#pragma once
#include <cstdint>

class DrillHost;
class Team;
struct DrillCounters;

// The GAMEMESS numbers the drills show.
enum DrillMessage : int32_t {
    kDrillPoint = 2,   // "POINT": a success
    kDrillGo = 10,     // "GO": an attempt starts
    kDrillOk = 11,     // "OK": a valid ball that missed the target
    kDrillNo = 12,     // "NO": a fault
};

// The "lTutorial" bit of each drill.
enum DrillBit : uint8_t {
    kBitServe = 1,
    kBitReception = 2,
    kBitSet = 4,
    kBitAttack = 8,
    kBitBlock = 16,
};

enum AttemptEnd : uint8_t {
    kAttemptNext,     // attempts are left: the fade runs, the caller resets
    kAttemptNewSuit,  // a perfect run: suit granted, "NewSuit" plays, step 12
    kAttemptRunOver,  // the run ended and the pause menu opens
};

constexpr float kGoSeconds = 1.5f;
constexpr float kResultSeconds = 2.0f;

// A restart asked for from the pause menu: back to set-up with the human's action
// cancelled and the drill's tutorial played again.
void RestartDrill(Team& team, const char* tutorial);
// "GO" for 1.5 s.
void ShowGo(DrillCounters& counters);
// One judged attempt: attempts left - 1, successes + 1 for kDrillPoint, and the
// result message for 2 s.
void JudgeAttempt(DrillCounters& counters, int32_t result);
// The end of an attempt of a drill with that end step and bit.
AttemptEnd EndAttempt(DrillHost& host, int8_t endStep, uint8_t drillBit);
