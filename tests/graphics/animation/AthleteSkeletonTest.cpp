#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "graphics/animation/Animator.h"
#include "graphics/animation/AthleteSkeleton.h"

namespace {

Vec3 V(const BoneOffset& b) { return Vec3{b.x, b.y, b.z}; }

Quaternion AboutX(float radians)
{
    Matrix4 m;
    m.SetIdentity();
    m.m[5] = m.m[10] = std::cos(radians);
    m.m[6] = std::sin(radians);
    m.m[9] = -std::sin(radians);
    Quaternion q;
    return q.FromMatrix(m);
}

// Bone matrices of a pose as the animator builds them, from the stored rotations.
std::array<Matrix4, kSkeletonBoneCount> Bones(const BodyFramePose& stored)
{
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i) offsets[i] = V(g_AthleteBoneOffsets[i]);
    std::array<Matrix4, kSkeletonBoneCount> bones;
    bones[0].FromQuaternion(stored[0]);
    for (int bone = 1; bone < kSkeletonBoneCount; ++bone) {
        Matrix4 local;
        local.FromQuaternion(stored[bone]);
        local.SetTranslation(offsets[bone - 1]);
        bones[bone].Multiply(bones[g_AthleteBoneParents[bone]], local);
    }
    return bones;
}

}  // namespace

TEST(AthleteSkeleton, RestFramesAreRightHandedAndRunAlongTheirBones)
{
    for (int bone = 0; bone < kMaxSkinBones; ++bone) {
        const BoneFrame& f = g_AthleteRestFrames[bone];
        Vec3 x = V(f.x), y = V(f.y), z = V(f.z), cross;
        EXPECT_NEAR(x.Length(), 1.0f, 1e-5f) << bone;
        EXPECT_NEAR(x.Dot(y), 0.0f, 1e-5f) << bone;
        cross.Cross(x, y);
        EXPECT_NEAR(cross.Dot(z), 1.0f, 1e-5f) << bone;
        // x points at the bone's tip (its child's joint, crown, finger or toe tip).
        Vec3 tip = V(AthleteBoneTip(bone)), joint = V(AthleteBindPosition(bone)), along;
        along.Sub(tip, joint);
        along.Normalize();
        if (bone < kSkeletonBoneCount) {
            EXPECT_NEAR(along.Dot(x), 1.0f, 1e-5f) << bone;
        }
    }
    // Neck and head face forward along -y, the chest along +y with +z to the left.
    EXPECT_LT(g_AthleteRestFrames[10].y.z, -0.99f);
    EXPECT_LT(g_AthleteRestFrames[11].y.z, -0.99f);
    EXPECT_GT(g_AthleteRestFrames[9].y.z, 0.99f);
    EXPECT_GT(g_AthleteRestFrames[9].z.x, 0.99f);
    EXPECT_GT(g_AthleteRestFrames[11].x.y, 0.99f);  // toward the crown
    // A child along its parent's x axis is stored as (length, 0, 0): the knee below the hip.
    EXPECT_NEAR(g_AthleteBoneOffsets[3 - 1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(g_AthleteBoneOffsets[3 - 1].x, std::sqrt(4.5f * 4.5f + 0.1f * 0.1f), 1e-5f);
}

TEST(AthleteSkeleton, TheRestPosePutsEveryJointAtItsBindPositionInItsFrame)
{
    const std::array<Matrix4, kSkeletonBoneCount> bones = Bones(RestPose());
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        Vec3 origin, local{0.3f, -0.2f, 0.5f}, point;
        bones[bone].GetTranslation(origin);
        const BoneOffset bind = AthleteBindPosition(bone);
        EXPECT_NEAR(origin.x, bind.x, 1e-5f) << bone;
        EXPECT_NEAR(origin.y, bind.y, 1e-5f) << bone;
        EXPECT_NEAR(origin.z, bind.z, 1e-5f) << bone;
        // A point in bone space lands where FromBoneFrame says.
        bones[bone].TransformPoint(point, local);
        const BoneOffset expected = FromBoneFrame(bone, {local.x, local.y, local.z});
        EXPECT_NEAR(point.x, expected.x, 1e-5f) << bone;
        EXPECT_NEAR(point.y, expected.y, 1e-5f) << bone;
        EXPECT_NEAR(point.z, expected.z, 1e-5f) << bone;
        const BoneOffset back = ToBoneFrame(bone, expected);
        EXPECT_NEAR(back.x, local.x, 1e-5f);
        EXPECT_NEAR(back.z, local.z, 1e-5f);
    }
}

TEST(AthleteSkeleton, ABodyFramePoseTurnsBonesAboutTheBodysAxes)
{
    // The right arm lifted 90 degrees forward about body x: the hand ends in front of
    // the shoulder at shoulder height, and the forearm follows its arm.
    BodyFramePose pose;
    pose.fill(IdentityTurn());
    pose[15] = AboutX(-3.14159265f / 2.0f);
    const std::array<Matrix4, kSkeletonBoneCount> bones = Bones(PoseFromBodyFrame(pose));
    Vec3 shoulder, hand;
    bones[15].GetTranslation(shoulder);
    bones[17].GetTranslation(hand);
    const BoneOffset s = AthleteBindPosition(15), h = AthleteBindPosition(17);
    EXPECT_NEAR(shoulder.y, s.y, 1e-5f);
    EXPECT_NEAR(hand.y - shoulder.y, h.z - s.z, 1e-4f);
    EXPECT_NEAR(hand.z - shoulder.z, s.y - h.y, 1e-4f);
    EXPECT_NEAR(hand.x, h.x, 1e-4f);
    // The lifted forearm's x axis (along the bone) now points forward.
    EXPECT_GT(bones[16].m[2], 0.99f);
    // A whole-body turn at the root turns every joint.
    pose.fill(IdentityTurn());
    pose[0] = AboutX(0.3f);
    const std::array<Matrix4, kSkeletonBoneCount> leaning = Bones(PoseFromBodyFrame(pose));
    Vec3 head;
    leaning[11].GetTranslation(head);
    const BoneOffset bindHead = AthleteBindPosition(11);
    EXPECT_NEAR(head.y, std::cos(0.3f) * bindHead.y - std::sin(0.3f) * bindHead.z, 1e-4f);
}
