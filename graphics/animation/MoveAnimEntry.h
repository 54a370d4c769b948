// One row of a locomotion table: the clip with which an athlete starts moving toward a
// point within a distance and a bearing range.
#pragma once
#include <cstdint>

struct MoveAnimEntry {
    int16_t maxDistance = 0;  // units
    int16_t angleFrom = 0;    // degrees; angleFrom > 0 > angleTo wraps across +-180
    int16_t angleTo = 0;
    int16_t turn = 0;         // degrees
    int16_t animation = -1;   // bank slot
};
