// The athletes' skeleton as the data set builds it: the parent of every bone and where
// each joint sits in its parent's frame, for an athlete of about 1.9 m (10 units a metre).
// The skinned bodies, the clips and their tests all take the skeleton from this table.
#pragma once
#include <cstdint>

// Bones 0-17: 0 root (pelvis), 1 lower spine, 2-4 left thigh, lower leg, foot, 5-7 the
// right ones, 8 middle spine, 9 upper chest, 10 neck, 11 head, 12-14 left arm, forearm,
// hand, 15-17 the right ones. 20-bone bodies add the breast bones 18 (left), 19 (right).
constexpr int kSkeletonBoneCount = 18;
constexpr int kMaxSkinBones = 20;

// Body frame: x to the athlete's left, y up, z forward (the facing). In the bind pose
// every bone's frame is parallel to it, so a clip whose rotations are all identity
// holds the bind pose: standing, arms hanging at the sides.
struct BoneOffset {
    float x, y, z;
};

// Parent of each bone; the root has none (-1). The breast bones hang on the upper chest.
extern const int8_t g_AthleteBoneParents[kMaxSkinBones];

// Translation of bone k from its parent, in the parent's frame, at entry k - 1, as the
// skinned model files store them (k = 1 to 19). The breast bones sit at the chest
// joint itself: the body moves them from there.
extern const BoneOffset g_AthleteBoneOffsets[kMaxSkinBones - 1];

// Height of the root above the soles when the athlete stands in the bind pose; the
// clips' root track holds about this height for a standing athlete.
constexpr float kAthleteRootHeight = 9.7f;

// The bind-pose position of a bone's joint in the body frame (root at the origin).
BoneOffset AthleteBindPosition(int bone);
