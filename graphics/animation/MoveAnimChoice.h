// The answer of a locomotion table lookup: the start clip and the heading it leads to.
#pragma once
#include <cstdint>

struct MoveAnimChoice {
    int16_t animation = -1;  // bank slot; -1 when no row fits
    float distance = 0.0f;   // to the target, on the ground plane
    int16_t turn = 0;        // degrees
    float heading = 0.0f;    // degrees: the target's world bearing plus turn, in -180..180
};
