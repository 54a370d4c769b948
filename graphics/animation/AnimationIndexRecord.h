// One entry of an animation index file: the clip file's name and the kind, flags and
// requirement the bank gives the clip.
#pragma once
#include <cstdint>

constexpr int kIndexNameLength = 7;

struct AnimationIndexRecord {
    char name[kIndexNameLength + 1] = {};  // the file name without extension, terminated
    uint8_t kind = 0;
    uint8_t flags = 0;
    int16_t requirement = 0;
};
