// The role of every clip slot of the two banks: the file name, the kind byte, the
// flags and the requirement the index files give it, the event kind its motion must
// have, and the motion itself (mirrored for the left-handed one of a pair).
#pragma once
#include <functional>
#include <vector>

#include "tools/mkdata/clips/ClipMotion.h"

struct ClipRole {
    int slot;
    const char* name;  // at most 6 characters
    uint8_t kind;
    uint8_t flags;
    int16_t requirement;
    uint32_t eventKind;
    std::function<ClipMotion()> motion;
    bool mirrored = false;
};

// Slots 0-140 in order: 0-123 the athletes, 124-140 the referee.
const std::vector<ClipRole>& ClipRoles();
