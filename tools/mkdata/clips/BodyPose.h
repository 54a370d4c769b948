// A pose of the athletes' skeleton as the clip builder authors it: joint angles in
// frames parallel to the body (x left, y up, z forward; arms hanging), turned into
// the bone quaternions with the game's maths, grounded by forward kinematics, mirrored
// for the other hand, and converted into the skeleton's own bone frames for the files.
#pragma once
#include <array>

#include "graphics/animation/AnimationClip.h"
#include "shell/maths/Maths.h"

// One limb's angles in degrees. Arms: flex raises the arm forward (180 straight up),
// abduct raises it outward, twist turns it about its length (positive turns the
// palm toward the body's front), bend is the elbow. Legs: flex swings the thigh
// forward, abduct outward, bend is the knee.
struct Limb {
    float flex = 0.0f, abduct = 0.0f, twist = 0.0f, bend = 0.0f;
};

// A pose by its joints. Angles in degrees: pitch leans forward, yaw turns to the left,
// roll leans to the right; bend is forward, side is to the right.
struct Stance {
    float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;  // pelvis: the whole body
    float waistBend = 0.0f, waistTwist = 0.0f, waistSide = 0.0f;
    float chestBend = 0.0f, chestTwist = 0.0f, chestSide = 0.0f;
    float neckBend = 0.0f, headBend = 0.0f, headTurn = 0.0f;
    Limb leftArm, rightArm, leftLeg, rightLeg;
    float leftWrist = 0.0f, rightWrist = 0.0f;  // hand bend, positive toward the palm
    float leftHandTwist = 0.0f, rightHandTwist = 0.0f;  // 180 turns the palm to the front
    float leftAnkle = 0.0f, rightAnkle = 0.0f;  // positive lifts the toes
    bool flatFeet = true;  // the ankles turn from feet level with the sand, not from the shins
};

// Root position (x, z the travel in clip space, y the pelvis height) and the bone
// rotations in the parallel frames.
struct BodyPose {
    Vec3 root;
    ClipPose rotations;
};

// Bone matrices of a posed skeleton (relative to the root) and points on it.
class PosedSkeleton {
public:
    explicit PosedSkeleton(const BodyPose& pose);

    Vec3 Joint(int bone) const;                             // relative to the root
    Vec3 Point(int bone, const Vec3& parallelLocal) const;  // a point given in a parallel bone frame
    Vec3 Direction(int bone, const Vec3& parallelLocal) const;
    // The lowest point of the body above the root's height (soles, knees, hands, head).
    float Lowest() const;

private:
    std::array<Matrix4, kSkeletonBoneCount> bones;
};

// Rotations from degrees, made with the game's matrices and quaternions.
Quaternion AboutAxis(int axis, float degrees);
Quaternion Compose(const Quaternion& a, const Quaternion& b);  // a then b in a's frame: a x b
// The shortest rotation turning unit vector a into unit vector b.
Quaternion Aim(const Vec3& a, const Vec3& b);

BodyPose MakePose(const Stance& stance);
// Moves the root height so that the lowest point of the body sits at lift above the sand.
void Ground(BodyPose& pose, float lift = 0.0f);
// Puts the ankle of a leg (0 left, 1 right) at a point relative to the root in the body
// frame, bending the knee forward.
void PlaceFoot(BodyPose& pose, int leg, const Vec3& ankle);
// Turns a foot so that it lies level with the sand (turned with the pelvis' yaw), its
// toes lifted by the given degrees.
void LevelFoot(BodyPose& pose, int leg, float yawDegrees, float toesDegrees);
// Presses the ankle of a planted leg the given depth straight down into the sand, the
// foot keeping its turn: a foot that lands or pushes off digs in and throws sand.
void PressFoot(BodyPose& pose, int leg, float depth);
// How deep a foot digs in: enough that the smallest athlete's lower leg reaches the
// depth at which the sand spurts.
constexpr float kFootPress = 1.3f;
BodyPose Mirror(const BodyPose& pose);
BodyPose Blend(const BodyPose& a, const BodyPose& b, float t);

// The rotations in the skeleton's own bone frames, as clip files store them.
ClipPose ToBoneFrames(const ClipPose& parallel);
// The skeleton's joint offsets, as the animator takes them.
std::array<Vec3, kSkeletonBoneCount - 1> SkeletonOffsets();

constexpr int kBoneRoot = 0, kBoneLowerSpine = 1, kBoneMiddleSpine = 8, kBoneChest = 9, kBoneNeck = 10,
              kBoneHead = 11;
// Bones of a side: 0 left, 1 right.
constexpr int ThighBone(int side) { return side == 0 ? 2 : 5; }
constexpr int ShinBone(int side) { return side == 0 ? 3 : 6; }
constexpr int FootBone(int side) { return side == 0 ? 4 : 7; }
constexpr int UpperArmBone(int side) { return side == 0 ? 12 : 15; }
constexpr int ForearmBone(int side) { return side == 0 ? 13 : 16; }
constexpr int HandBone(int side) { return side == 0 ? 14 : 17; }
