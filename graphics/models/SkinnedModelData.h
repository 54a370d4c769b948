// The contents of a skinned model file as read or to be written: the skeleton's bone
// count and offsets and the submeshes with their unprepared influences.
#pragma once
#include "graphics/models/SkinnedSubmesh.h"
#include "shell/maths/Maths.h"

#include <cstdint>
#include <vector>

constexpr int kMaxModelBones = 20;
constexpr int kFixedSkeletonBones = 18;

struct SkinnedModelData {
    uint8_t boneCount = 0;
    Vec3 boneOffsets[kMaxModelBones];
    std::vector<SkinnedSubmesh> submeshes;
};
