/*
 * Chains each bone's rotation and offset onto its parent's finished matrix, so a parent must have
 * a lower index than its children, and recovers a pure rotation from a matrix by rebuilding it
 * from unit axes.
 */
#include "world/bodies/SkeletonPose.h"

void BuildPoseMatrices(const BodyFramePose& storedRotations, std::span<const Vec3, kBoneOffsetCount> offsets,
                       std::array<Matrix4, kSkeletonBoneCount>& out)
{
    out[0].FromQuaternion(storedRotations[0]);
    for (int bone = 1; bone < kSkeletonBoneCount; ++bone) {
        Matrix4 local;
        local.FromQuaternion(storedRotations[bone]);
        // Bone 0 has no offset, so the list starts with bone 1.
        local.SetTranslation(offsets[bone - 1]);
        out[bone].Multiply(out[g_AthleteBoneParents[bone]], local);
    }
}

Vec3 AxisOf(const Matrix4& m, int column)
{
    return Vec3{m.m[4 * column], m.m[4 * column + 1], m.m[4 * column + 2]};
}

Quaternion RotationOf(const Matrix4& m)
{
    Matrix4 unit;
    unit.SetIdentity();
    for (int column = 0; column < 3; ++column) {
        Vec3 axis = AxisOf(m, column);
        axis.Normalize();
        unit.m[4 * column] = axis.x;
        unit.m[4 * column + 1] = axis.y;
        unit.m[4 * column + 2] = axis.z;
    }
    Quaternion q;
    return q.FromMatrix(unit);
}
