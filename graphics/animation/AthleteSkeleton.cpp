#include "graphics/animation/AthleteSkeleton.h"

#include <cmath>

const int8_t g_AthleteBoneParents[kMaxSkinBones] = {
    -1, 0, 1, 2, 3, 1, 5, 6, 1, 8, 9, 10, 9, 12, 13, 9, 15, 16, 9, 9,
};

namespace {

// Each joint from its parent's joint in the body frame (bones 1 to 19).
constexpr BoneOffset kJointOffsets[kMaxSkinBones - 1] = {
    {0.0f, 0.8f, 0.0f},    // 1 lower spine, above the pelvis
    {1.0f, -0.9f, 0.0f},   // 2 left hip
    {0.0f, -4.5f, 0.1f},   // 3 left knee
    {0.0f, -4.4f, -0.2f},  // 4 left ankle (0.7 above the sole)
    {-1.0f, -0.9f, 0.0f},  // 5 right hip
    {0.0f, -4.5f, 0.1f},   // 6 right knee
    {0.0f, -4.4f, -0.2f},  // 7 right ankle
    {0.0f, 1.1f, 0.0f},    // 8 middle spine
    {0.0f, 1.0f, 0.0f},    // 9 upper chest, at the height of the lowest ribs
    {0.0f, 3.0f, 0.0f},    // 10 neck
    {0.0f, 1.0f, 0.1f},    // 11 head (its crown 2.3 higher)
    {1.7f, 2.4f, 0.0f},    // 12 left shoulder
    {0.3f, -2.9f, 0.0f},   // 13 left elbow
    {0.1f, -2.6f, 0.2f},   // 14 left wrist
    {-1.7f, 2.4f, 0.0f},   // 15 right shoulder
    {-0.3f, -2.9f, 0.0f},  // 16 right elbow
    {-0.1f, -2.6f, 0.2f},  // 17 right wrist
    {0.0f, 0.0f, 0.0f},    // 18 left breast
    {0.0f, 0.0f, 0.0f},    // 19 right breast
};

// Tips of the bones without a child along them, from their joint.
constexpr BoneOffset kHeadTip = {0.0f, 2.3f, 0.0f};
constexpr BoneOffset kHandTip = {0.0f, -1.7f, 0.0f};
constexpr BoneOffset kFootTip = {0.0f, -0.4f, 1.9f};

// The child that each bone's x axis runs toward (-1: a tip of its own).
constexpr int kAxisChild[kMaxSkinBones] = {1, 8, 3, 4, -1, 6, 7, -1, 9, 10, 11, -1, 13, 14, -1, 16, 17, -1, -1, -1};

BoneOffset ToOffset(const Vec3& v) { return BoneOffset{v.x, v.y, v.z}; }

BoneOffset BindPosition(int bone)
{
    BoneOffset position = {0.0f, 0.0f, 0.0f};
    while (bone > 0 && bone < kMaxSkinBones) {
        const BoneOffset& offset = kJointOffsets[bone - 1];
        position.x += offset.x;
        position.y += offset.y;
        position.z += offset.z;
        bone = g_AthleteBoneParents[bone];
    }
    return position;
}

BoneOffset Tip(int bone)
{
    const BoneOffset joint = BindPosition(bone);
    BoneOffset d;
    if (kAxisChild[bone] >= 0) return BindPosition(kAxisChild[bone]);
    if (bone == 11)
        d = kHeadTip;
    else if (bone == 4 || bone == 7)
        d = kFootTip;
    else
        d = kHandTip;
    return {joint.x + d.x, joint.y + d.y, joint.z + d.z};
}

BoneFrame MakeFrame(int bone)
{
    if (bone >= kSkeletonBoneCount) bone = 9;  // the breasts
    const BoneOffset joint = BindPosition(bone), tip = Tip(bone);
    Vec3 x{tip.x - joint.x, tip.y - joint.y, tip.z - joint.z};
    x.Normalize();
    Vec3 hint{0.0f, 0.0f, 1.0f};                                  // forward
    if (bone == 10 || bone == 11) hint.Set(0.0f, 0.0f, -1.0f);    // neck and head: back
    if (bone == 4 || bone == 7) hint.Set(0.0f, 1.0f, 0.0f);       // feet: up
    Vec3 y;
    y.MulAdd(hint, x, -hint.Dot(x));
    y.Normalize();
    Vec3 z;
    z.Cross(x, y);
    z.Normalize();
    return BoneFrame{ToOffset(x), ToOffset(y), ToOffset(z)};
}

std::array<BoneFrame, kMaxSkinBones> MakeFrames()
{
    std::array<BoneFrame, kMaxSkinBones> frames;
    for (int bone = 0; bone < kMaxSkinBones; ++bone) frames[bone] = MakeFrame(bone);
    return frames;
}

float DotOffsets(const BoneOffset& a, const BoneOffset& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

BoneOffset RotateToFrame(const BoneFrame& f, const BoneOffset& v)
{
    return {DotOffsets(f.x, v), DotOffsets(f.y, v), DotOffsets(f.z, v)};
}

std::array<BoneOffset, kMaxSkinBones - 1> MakeOffsets(const std::array<BoneFrame, kMaxSkinBones>& frames)
{
    std::array<BoneOffset, kMaxSkinBones - 1> offsets;
    for (int bone = 1; bone < kMaxSkinBones; ++bone)
        offsets[bone - 1] = RotateToFrame(frames[g_AthleteBoneParents[bone]], kJointOffsets[bone - 1]);
    return offsets;
}

Matrix4 FrameMatrix(const BoneFrame& f)
{
    Matrix4 m;
    m.SetIdentity();
    m.m[0] = f.x.x, m.m[1] = f.x.y, m.m[2] = f.x.z;
    m.m[4] = f.y.x, m.m[5] = f.y.y, m.m[6] = f.y.z;
    m.m[8] = f.z.x, m.m[9] = f.z.y, m.m[10] = f.z.z;
    return m;
}

Matrix4 Transposed(const Matrix4& a)
{
    Matrix4 t;
    t.SetIdentity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t.m[4 * c + r] = a.m[4 * r + c];
    return t;
}

}  // namespace

const std::array<BoneFrame, kMaxSkinBones> g_AthleteRestFrames = MakeFrames();
const std::array<BoneOffset, kMaxSkinBones - 1> g_AthleteBoneOffsets = MakeOffsets(MakeFrames());

BoneOffset AthleteBindPosition(int bone) { return BindPosition(bone); }

BoneOffset AthleteBoneTip(int bone)
{
    if (bone < 0 || bone >= kMaxSkinBones) return {0.0f, 0.0f, 0.0f};
    return Tip(bone >= kSkeletonBoneCount ? 9 : bone);
}

BoneOffset DirectionToBoneFrame(int bone, const BoneOffset& bodyDirection)
{
    return RotateToFrame(MakeFrame(bone), bodyDirection);
}

BoneOffset ToBoneFrame(int bone, const BoneOffset& bodyPoint)
{
    const BoneOffset joint = BindPosition(bone);
    return DirectionToBoneFrame(bone, {bodyPoint.x - joint.x, bodyPoint.y - joint.y, bodyPoint.z - joint.z});
}

BoneOffset FromBoneFrame(int bone, const BoneOffset& p)
{
    const BoneFrame f = MakeFrame(bone);
    const BoneOffset joint = BindPosition(bone);
    return {joint.x + p.x * f.x.x + p.y * f.y.x + p.z * f.z.x, joint.y + p.x * f.x.y + p.y * f.y.y + p.z * f.z.y,
            joint.z + p.x * f.x.z + p.y * f.y.z + p.z * f.z.z};
}

Matrix4 RestFrameMatrix(int bone)
{
    if (bone < 0 || bone >= kMaxSkinBones) {
        Matrix4 identity;
        return identity.SetIdentity();
    }
    return FrameMatrix(MakeFrame(bone));
}

Quaternion IdentityTurn() { return Quaternion{0.0f, 0.0f, 0.0f, 1.0f}; }

// With every frame parallel to the body the bone's orientation would be
// W = W_parent * turn; with rest frames it is W * R_bone, so the stored local
// rotation is R_parent^T * turn * R_bone (the root: turn * R_root).
Quaternion BoneRotationFromBodyFrame(int bone, const Quaternion& bodyFrameTurn)
{
    Matrix4 turn, right, local;
    turn.FromQuaternion(bodyFrameTurn);
    right.Multiply(turn, RestFrameMatrix(bone));
    if (bone > 0 && bone < kMaxSkinBones)
        local.Multiply(Transposed(RestFrameMatrix(g_AthleteBoneParents[bone])), right);
    else
        local = right;
    Quaternion q;
    return q.FromMatrix(local);
}

BodyFramePose PoseFromBodyFrame(const BodyFramePose& bodyFramePose)
{
    BodyFramePose pose;
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone)
        pose[bone] = BoneRotationFromBodyFrame(bone, bodyFramePose[bone]);
    return pose;
}

BodyFramePose RestPose()
{
    BodyFramePose identity;
    identity.fill(IdentityTurn());
    return PoseFromBodyFrame(identity);
}
