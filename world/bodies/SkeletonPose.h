// Bone matrices of a pose on a body's skeleton, and the pure rotation of a matrix that
// may carry a scale: the pieces the body shares between building, pose and hair.
#pragma once
#include <array>
#include <span>

#include "graphics/animation/Animator.h"
#include "graphics/animation/AthleteSkeleton.h"
#include "shell/maths/Maths.h"

// bone 0 = its rotation alone; bone k = parent x (rotation moved to the offset).
void BuildPoseMatrices(const BodyFramePose& storedRotations, std::span<const Vec3, kBoneOffsetCount> offsets,
                       std::array<Matrix4, kSkeletonBoneCount>& out);
// The unit quaternion of the matrix's 3 x 3 part with its axes normalised.
Quaternion RotationOf(const Matrix4& m);
// Basis column 0, 1 or 2 of the matrix.
Vec3 AxisOf(const Matrix4& m, int column);
