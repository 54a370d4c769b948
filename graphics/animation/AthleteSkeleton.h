// The athletes' skeleton as the data set builds it: the parent of every bone, where each
// joint sits in the bind pose, the rest frame of every bone, and the conversion with
// which clips are written in those frames. Bodies, clips and their tests all take the
// skeleton from here. An athlete of about 1.9 m, 10 units a metre.
#pragma once
#include <array>
#include <cstdint>

#include "shell/maths/Maths.h"

// Bones 0-17: 0 root (pelvis), 1 lower spine, 2-4 left thigh, lower leg, foot, 5-7 the
// right ones, 8 middle spine, 9 upper chest, 10 neck, 11 head, 12-14 left arm, forearm,
// hand, 15-17 the right ones. 20-bone bodies add the breast bones 18 (left), 19 (right).
constexpr int kSkeletonBoneCount = 18;
constexpr int kMaxSkinBones = 20;

// Body frame: x to the athlete's left, y up, z forward (the facing).
struct BoneOffset {
    float x, y, z;
};

// A bone's rest frame: where its local axes point in the bind pose (standing, arms
// hanging at the sides), as unit body-frame directions. Local +x runs along the bone
// toward its child (the head's toward its crown, a hand's and a foot's toward their
// tips). Neck and head: -y faces forward, +z to the right. Every other bone: y as near
// forward as the bone allows (the feet: up), z = x cross y; so the trunk has +z to the
// left, the limbs +z to the right. The breast bones share the upper chest's frame.
struct BoneFrame {
    BoneOffset x, y, z;
};

// Parent of each bone; the root has none (-1). The breast bones hang on the upper chest.
extern const int8_t g_AthleteBoneParents[kMaxSkinBones];

// Rest frame of each bone.
extern const std::array<BoneFrame, kMaxSkinBones> g_AthleteRestFrames;

// Translation of bone k from its parent, in the parent's rest frame, at entry k - 1, as
// the skinned model files store them (k = 1 to 19). A bone's child along its x axis
// sits at (length, 0, 0). The breast bones sit at the chest joint itself: the body
// moves them from there.
extern const std::array<BoneOffset, kMaxSkinBones - 1> g_AthleteBoneOffsets;

// Height of the root above the soles when the athlete stands in the bind pose; the
// clips' root track holds about this height for a standing athlete.
constexpr float kAthleteRootHeight = 9.7f;

// Bind-pose geometry in the body frame (root at the origin).
BoneOffset AthleteBindPosition(int bone);  // the bone's joint
BoneOffset AthleteBoneTip(int bone);       // where its x axis ends: child joint, crown, finger or toe tip

// Between the body frame and a bone's rest frame in the bind pose.
BoneOffset ToBoneFrame(int bone, const BoneOffset& bodyPoint);    // a body point in bone space
BoneOffset FromBoneFrame(int bone, const BoneOffset& bonePoint);  // a bone-space point in the body frame
BoneOffset DirectionToBoneFrame(int bone, const BoneOffset& bodyDirection);
// The rest frame as a rotation matrix: its columns are the frame's axes.
Matrix4 RestFrameMatrix(int bone);

// Writing clips. A clip author gives, for every bone, its turn relative to its parent
// about the body's axes as they stand in the bind pose, exactly as if every bone's
// frame were parallel to the body's: for bone 0 the turn of the whole body, for an arm
// a turn about body x lifts it forward, and a forearm left unturned follows its arm.
// All identity is the bind pose. PoseFromBodyFrame turns such a pose into the bone
// rotations a clip stores (and the animator plays); BoneRotationFromBodyFrame does it
// for one bone. The root track and contact points stay in the body frame.
using BodyFramePose = std::array<Quaternion, kSkeletonBoneCount>;
Quaternion BoneRotationFromBodyFrame(int bone, const Quaternion& bodyFrameTurn);
BodyFramePose PoseFromBodyFrame(const BodyFramePose& bodyFramePose);
// The stored rotations of the bind pose (PoseFromBodyFrame of all identity).
BodyFramePose RestPose();
Quaternion IdentityTurn();
