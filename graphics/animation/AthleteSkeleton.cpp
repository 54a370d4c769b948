#include "graphics/animation/AthleteSkeleton.h"

const int8_t g_AthleteBoneParents[kMaxSkinBones] = {
    -1, 0, 1, 2, 3, 1, 5, 6, 1, 8, 9, 10, 9, 12, 13, 9, 15, 16, 9, 9,
};

const BoneOffset g_AthleteBoneOffsets[kMaxSkinBones - 1] = {
    {0.0f, 0.8f, 0.0f},    // 1 lower spine, above the pelvis
    {1.0f, -0.9f, 0.0f},   // 2 left hip
    {0.0f, -4.5f, 0.1f},   // 3 left knee
    {0.0f, -4.4f, -0.2f},  // 4 left ankle (0.7 above the sole)
    {-1.0f, -0.9f, 0.0f},  // 5 right hip
    {0.0f, -4.5f, 0.1f},   // 6 right knee
    {0.0f, -4.4f, -0.2f},  // 7 right ankle
    {0.0f, 1.5f, 0.0f},    // 8 middle spine
    {0.0f, 1.6f, 0.0f},    // 9 upper chest
    {0.0f, 2.0f, 0.0f},    // 10 neck
    {0.0f, 1.0f, 0.1f},    // 11 head (its top 2.3 higher)
    {1.7f, 1.4f, 0.0f},    // 12 left shoulder
    {0.3f, -2.9f, 0.0f},   // 13 left elbow
    {0.1f, -2.6f, 0.2f},   // 14 left wrist
    {-1.7f, 1.4f, 0.0f},   // 15 right shoulder
    {-0.3f, -2.9f, 0.0f},  // 16 right elbow
    {-0.1f, -2.6f, 0.2f},  // 17 right wrist
    {0.0f, 0.0f, 0.0f},    // 18 left breast
    {0.0f, 0.0f, 0.0f},    // 19 right breast
};

BoneOffset AthleteBindPosition(int bone)
{
    BoneOffset position = {0.0f, 0.0f, 0.0f};
    while (bone > 0 && bone < kMaxSkinBones) {
        const BoneOffset& offset = g_AthleteBoneOffsets[bone - 1];
        position.x += offset.x;
        position.y += offset.y;
        position.z += offset.z;
        bone = g_AthleteBoneParents[bone];
    }
    return position;
}
