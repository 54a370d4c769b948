/*
 * Turns joint angles in degrees into a skeleton pose, measures it by forward kinematics, and fits
 * legs, feet and root height to the sand. MakePose sets the rotations, levels the feet and then
 * grounds the body; PlaceFoot and PressFoot rework a leg afterwards. PosedSkeleton is a snapshot
 * that reads only the rotations, so its results are relative to the root and a new one is needed
 * after a rotation changes. Rotations stay in body-parallel frames until ToBoneFrames converts
 * them.
 */
#include "tools/mkdata/clips/BodyPose.h"

#include <algorithm>
#include <cmath>

#include "graphics/animation/Animator.h"

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

Matrix4 MatrixOf(const Quaternion& q)
{
    Matrix4 m;
    m.FromQuaternion(q);
    return m;
}

Quaternion Identity()
{
    return Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
}

// Each part turns in the frame left by the parts before it, so the order of the list matters.
Quaternion Chain(std::initializer_list<Quaternion> parts)
{
    Quaternion out = Identity();
    for (const Quaternion& q : parts) out = Compose(out, q);
    return out;
}

Quaternion Inverse(const Quaternion& q)
{
    return Quaternion{-q.x, -q.y, -q.z, q.w};
}

Vec3 Rotate(const Quaternion& q, const Vec3& v)
{
    Vec3 out;
    MatrixOf(q).TransformPoint(out, v);
    return out;
}

Vec3 ToVec(const BoneOffset& o)
{
    return Vec3{o.x, o.y, o.z};
}

// The root has no offset, so bone 1 is at index 0 and bone must be at least 1.
Vec3 Offset(int bone)
{
    return ToVec(g_AthleteBoneOffsets[bone - 1]);
}

// The length of a bone between its joint and its child's, in the bind pose.
float BoneLength(int bone, int child)
{
    Vec3 a = ToVec(AthleteBindPosition(bone)), b = ToVec(AthleteBindPosition(child)), d;
    d.Sub(b, a);
    return d.Length();
}

// Abducted first, then flexed about the body's x axis, then twisted about its length.
Quaternion LimbRotation(const Limb& limb, float side)
{
    // A hanging limb points along -y, which a positive turn about x swings backward, so flex is
    // negated. A positive turn about z carries -y toward +x, the left, so side is 1 for left limbs
    // and -1 for right ones.
    return Chain({AboutAxis(0, -limb.flex), AboutAxis(2, limb.abduct * side), AboutAxis(1, limb.twist * side)});
}

}  // namespace

Quaternion AboutAxis(int axis, float degrees)
{
    // Positive angles turn +y toward +z (x), +z toward +x (y), +x toward +y (z).
    static constexpr int kPlanes[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int a = kPlanes[axis][0];
    const int b = kPlanes[axis][1];
    const float angle = degrees * kRadians;
    Matrix4 m;
    m.SetIdentity();
    // Each row holds the image of one axis: axis a becomes cos on a and sin on b. About x by 90
    // degrees, +y lands on +z and +z on -y.
    m.m[5 * a] = std::cos(angle);
    m.m[4 * a + b] = std::sin(angle);
    m.m[4 * b + a] = -std::sin(angle);
    m.m[5 * b] = std::cos(angle);
    Quaternion q;
    return q.FromMatrix(m);
}

Quaternion Compose(const Quaternion& a, const Quaternion& b)
{
    Matrix4 product;
    product.Multiply(MatrixOf(a), MatrixOf(b));
    Quaternion q;
    return q.FromMatrix(product);
}

Quaternion Aim(const Vec3& a, const Vec3& b)
{
    Vec3 axis;
    axis.Cross(a, b);
    const float sine = axis.Normalize();
    const float cosine = a.Dot(b);
    if (sine < 1e-6f) return cosine > 0.0f ? Identity() : AboutAxis(2, 180.0f);
    // A quaternion carries half the angle: perpendicular unit vectors give sine 1 and cosine 0, so
    // atan2 yields 90 degrees and half is 45.
    const float half = 0.5f * std::atan2(sine, cosine);
    return Quaternion{axis.x * std::sin(half), axis.y * std::sin(half), axis.z * std::sin(half), std::cos(half)};
}

BodyPose MakePose(const Stance& s)
{
    BodyPose pose;
    pose.root.Set(0.0f, kAthleteRootHeight, 0.0f);
    pose.rotations.fill(Identity());
    pose.rotations[kBoneRoot] = Chain({AboutAxis(1, s.yaw), AboutAxis(0, s.pitch), AboutAxis(2, s.roll)});
    pose.rotations[kBoneMiddleSpine] =
        Chain({AboutAxis(1, s.waistTwist), AboutAxis(0, s.waistBend), AboutAxis(2, s.waistSide)});
    pose.rotations[kBoneChest] = Chain({AboutAxis(1, s.chestTwist), AboutAxis(0, s.chestBend), AboutAxis(2, s.chestSide)});
    pose.rotations[kBoneNeck] = AboutAxis(0, s.neckBend);
    pose.rotations[kBoneHead] = Chain({AboutAxis(1, s.headTurn), AboutAxis(0, s.headBend)});
    const Limb* arms[2] = {&s.leftArm, &s.rightArm};
    const Limb* legs[2] = {&s.leftLeg, &s.rightLeg};
    const float wrists[2] = {s.leftWrist, s.rightWrist};
    const float ankles[2] = {s.leftAnkle, s.rightAnkle};
    const float twists[2] = {s.leftHandTwist, s.rightHandTwist};
    for (int side = 0; side < 2; ++side) {
        const float outward = side == 0 ? 1.0f : -1.0f;
        pose.rotations[UpperArmBone(side)] = LimbRotation(*arms[side], outward);
        pose.rotations[ForearmBone(side)] = AboutAxis(0, -arms[side]->bend);
        pose.rotations[HandBone(side)] = Chain({AboutAxis(1, twists[side] * outward), AboutAxis(0, wrists[side])});
        pose.rotations[ThighBone(side)] = LimbRotation(*legs[side], outward);
        pose.rotations[ShinBone(side)] = AboutAxis(0, legs[side]->bend);
        pose.rotations[FootBone(side)] = AboutAxis(0, -ankles[side]);
        // Replaces the foot rotation just set. The thigh and shin must already be in place, since
        // LevelFoot cancels them.
        if (s.flatFeet) LevelFoot(pose, side, s.yaw, ankles[side]);
    }
    // Comes last because the lowest point depends on the joints set above.
    Ground(pose);
    return pose;
}

void Ground(BodyPose& pose, float lift)
{
    // The skeleton ignores pose.root, so the old height has no effect. A lowest point 9 below the
    // root with a lift of 2 puts the root at 11.
    pose.root.y = lift - PosedSkeleton(pose).Lowest();
}

namespace {

// Solves hip and knee as a triangle of thigh, shin and reach. The foot's own rotation is
// untouched, so it turns along with the shin.
void AimLeg(BodyPose& pose, int leg, const Vec3& ankle)
{
    const PosedSkeleton posed(pose);
    const Vec3 hip = posed.Joint(ThighBone(leg));
    // The target in the frame of the thigh's parent (the lower spine, turned with the pelvis).
    const Quaternion parent = Compose(pose.rotations[kBoneRoot], pose.rotations[kBoneLowerSpine]);
    Vec3 reach;
    reach.Sub(ankle, hip);
    Vec3 v = Rotate(Inverse(parent), reach);
    const float thigh = BoneLength(ThighBone(leg), ShinBone(leg));
    const float shin = BoneLength(ShinBone(leg), FootBone(leg));
    float d = v.Normalize();
    // Keeps the triangle solvable: a reach of zero would divide by zero below, and one longer than
    // the leg is cut to just short of straight.
    d = std::clamp(d, 0.5f, thigh + shin - 0.01f);

    // The plane of the leg holds the reach and the forward axis; the knee bends forward in it.
    Vec3 forward{0.0f, 0.0f, 1.0f};
    // With the reach nearly along z, the part of the forward axis across it would be too short to
    // give a steady direction.
    if (std::fabs(v.z) > 0.95f) forward.Set(0.0f, 1.0f, 0.0f);
    Vec3 across;
    across.MulAdd(forward, v, -forward.Dot(v));
    across.Normalize();
    // Law of cosines: alpha is the angle at the hip between reach and thigh, inner the angle
    // inside the knee. With thigh, shin and d all 4, both are 60 degrees.
    const float alpha = std::acos(std::clamp((thigh * thigh + d * d - shin * shin) / (2.0f * thigh * d), -1.0f, 1.0f));
    const float inner = std::acos(std::clamp((thigh * thigh + shin * shin - d * d) / (2.0f * thigh * shin), -1.0f, 1.0f));
    Vec3 down, front, side;
    down.WeightedSum(v, std::cos(alpha), across, std::sin(alpha));  // toward the knee
    front.WeightedSum(v, -std::sin(alpha), across, std::cos(alpha));
    Vec3 up;
    up.SetScaled(down, -1.0f);
    side.Cross(up, front);
    Matrix4 m;
    m.SetIdentity();
    m.m[0] = side.x, m.m[1] = side.y, m.m[2] = side.z;
    m.m[4] = up.x, m.m[5] = up.y, m.m[6] = up.z;
    m.m[8] = front.x, m.m[9] = front.y, m.m[10] = front.z;
    Quaternion q;
    pose.rotations[ThighBone(leg)] = q.FromMatrix(m);
    // A straight knee has an inner angle of 180 and no bend; an inner angle of 60 gives a bend of
    // 120.
    pose.rotations[ShinBone(leg)] = AboutAxis(0, 180.0f - inner / kRadians);
}

}  // namespace

void PlaceFoot(BodyPose& pose, int leg, const Vec3& ankle)
{
    // The knee's small offsets make the two-bone solution miss by a little: aim again
    // at the target corrected by the miss.
    Vec3 aim = ankle;
    for (int pass = 0; pass < 4; ++pass) {
        AimLeg(pose, leg, aim);
        Vec3 miss;
        // Measured against the wanted ankle, not the shifted aim, so the corrections add up over
        // the passes.
        miss.Sub(ankle, PosedSkeleton(pose).Joint(FootBone(leg)));
        aim.AddAssign(miss);
    }
}

void LevelFoot(BodyPose& pose, int leg, float yawDegrees, float toesDegrees)
{
    const Quaternion shin = Chain({pose.rotations[kBoneRoot], pose.rotations[kBoneLowerSpine],
                                   pose.rotations[ThighBone(leg)], pose.rotations[ShinBone(leg)]});
    const Quaternion level = Compose(AboutAxis(1, yawDegrees), AboutAxis(0, -toesDegrees));
    // Cancelling the turns above the foot leaves only the level one. With an upright pelvis, flex
    // 30 and knee bend 50 add up to 20 about x, so the foot gets -20.
    pose.rotations[FootBone(leg)] = Compose(Inverse(shin), level);
}

void PressFoot(BodyPose& pose, int leg, float depth)
{
    if (depth <= 0.0f) return;
    // Taken before PlaceFoot changes the leg, so that the foot can be given the same turn in the
    // body frame afterwards.
    const Quaternion turn =
        Chain({pose.rotations[kBoneRoot], pose.rotations[kBoneLowerSpine], pose.rotations[ThighBone(leg)],
               pose.rotations[ShinBone(leg)], pose.rotations[FootBone(leg)]});
    Vec3 ankle = PosedSkeleton(pose).Joint(FootBone(leg));
    ankle.y -= depth;
    PlaceFoot(pose, leg, ankle);
    const Quaternion shin = Chain({pose.rotations[kBoneRoot], pose.rotations[kBoneLowerSpine],
                                   pose.rotations[ThighBone(leg)], pose.rotations[ShinBone(leg)]});
    pose.rotations[FootBone(leg)] = Compose(Inverse(shin), turn);
}

BodyPose Mirror(const BodyPose& pose)
{
    static constexpr int kPairs[][2] = {{2, 5}, {3, 6}, {4, 7}, {12, 15}, {13, 16}, {14, 17}};
    BodyPose out = pose;
    out.root.x = -pose.root.x;
    // Reflecting x keeps turns about x and reverses those about y and z: a yaw of 30 to the left
    // becomes 30 to the right.
    for (Quaternion& q : out.rotations) q = Quaternion{q.x, -q.y, -q.z, q.w};
    for (const auto& pair : kPairs) std::swap(out.rotations[pair[0]], out.rotations[pair[1]]);
    return out;
}

// The root height is interpolated, not measured again, so a caller that needs contact with the
// sand must call Ground on the result.
BodyPose Blend(const BodyPose& a, const BodyPose& b, float t)
{
    BodyPose out;
    out.root.WeightedSum(a.root, 1.0f - t, b.root, t);
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) out.rotations[bone].Slerp(a.rotations[bone], b.rotations[bone], t);
    return out;
}

ClipPose ToBoneFrames(const ClipPose& parallel)
{
    return PoseFromBodyFrame(parallel);
}

std::array<Vec3, kSkeletonBoneCount - 1> SkeletonOffsets()
{
    std::array<Vec3, kSkeletonBoneCount - 1> offsets;
    for (int bone = 1; bone < kSkeletonBoneCount; ++bone) offsets[bone - 1] = Offset(bone);
    return offsets;
}

PosedSkeleton::PosedSkeleton(const BodyPose& pose)
{
    Animator animator;
    const auto offsets = SkeletonOffsets();
    animator.BuildPose(ToBoneFrames(pose.rotations), offsets);
    bones = animator.boneMatrices;
}

Vec3 PosedSkeleton::Joint(int bone) const
{
    Vec3 out;
    bones[bone].GetTranslation(out);
    return out;
}

Vec3 PosedSkeleton::Point(int bone, const Vec3& parallelLocal) const
{
    Vec3 out;
    const BoneOffset local = DirectionToBoneFrame(bone, BoneOffset{parallelLocal.x, parallelLocal.y, parallelLocal.z});
    bones[bone].TransformPoint(out, ToVec(local));
    return out;
}

Vec3 PosedSkeleton::Direction(int bone, const Vec3& parallelLocal) const
{
    Vec3 a = Point(bone, Vec3{});
    Vec3 b = Point(bone, parallelLocal);
    Vec3 out;
    out.Sub(b, a);
    return out;
}

float PosedSkeleton::Lowest() const
{
    struct Probe {
        int bone;
        Vec3 local;
        float radius;
    };
    // Only these points are measured, each as a sphere about a spot on a bone. The soles have
    // radius 0: under a level foot with its ankle at -8 they lie at -8.7.
    static const Probe kProbes[] = {
        {4, {0.0f, -0.7f, -0.4f}, 0.0f}, {4, {0.0f, -0.7f, 1.6f}, 0.0f}, {7, {0.0f, -0.7f, -0.4f}, 0.0f},
        {7, {0.0f, -0.7f, 1.6f}, 0.0f},  {3, {}, 0.6f},                  {6, {}, 0.6f},
        {14, {0.0f, -1.4f, 0.0f}, 0.2f}, {17, {0.0f, -1.4f, 0.0f}, 0.2f}, {13, {}, 0.4f},
        {16, {}, 0.4f},                  {0, {}, 1.3f},                   {9, {}, 1.6f},
        {11, {0.0f, 1.1f, 0.0f}, 1.2f},  {2, {}, 1.0f},                   {5, {}, 1.0f},
    };
    float lowest = 1e9f;
    for (const Probe& probe : kProbes) lowest = std::min(lowest, Point(probe.bone, probe.local).y - probe.radius);
    return lowest;
}
