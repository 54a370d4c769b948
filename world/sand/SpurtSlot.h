// One puff of sand: its launch, its age and the sprite evaluated from them. The
// replay copies these slots into its frames and back.
#pragma once
#include <cstdint>

struct SpurtSlot {
    uint8_t active = 0;
    float upperRise = 0.0f;  // 0.22 x strength, units per second
    float lowerRise = 0.0f;  // 0.07 x strength
    float originX = 0.0f;
    float originZ = 0.0f;
    float age = 0.0f;  // seconds since the spawn
    float centreX = 0.0f;
    float centreY = 0.0f;
    float centreZ = 0.0f;
    float size = 0.0f;  // half size of the sprite
};
