// What the ball touched in the current step and in the last step that had a
// contact, with the times on the match's simulated clock in milliseconds.
#pragma once
#include "sim/ball/BallKinds.h"

class Player;

struct BallContact {
    // Stores kind and toucher at the time; the previous pair stays.
    void Set(int32_t newKind, Player* newToucher, float timeMs);
    // Moves a contact into the previous pair and clears the current one.
    void Reset();

    int32_t kind = kContactNone;
    float time = -1.0f;
    int32_t previousKind = kContactNone;
    float previousTime = -1.0f;
    Player* toucher = nullptr;  // kinds 0 and 1 only
};
