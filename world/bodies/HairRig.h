// The bone matrices of a skinned hair: matrix 0 follows the head, the others the
// simulated chain, all in world space.
#pragma once
#include <cstdint>

#include "graphics/animation/AthleteSkeleton.h"
#include "shell/maths/Maths.h"

struct HairRig {
    uint8_t boneCount = 0;
    Matrix4 bones[kMaxSkinBones];
};
