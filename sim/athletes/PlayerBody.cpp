/*
 * Advances an athlete's animator using one bone offset table.
 */
#include "sim/athletes/PlayerBody.h"

#include <array>

#include "graphics/animation/AthleteSkeleton.h"

namespace {

std::array<Vec3, kBoneOffsetCount> SkeletonOffsets()
{
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i)
        offsets[i] = Vec3{g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z};
    return offsets;
}

}  // namespace

void PlayerBody::UpdateBody(float dt)
{
    // Filled on the first call and shared by all bodies, so later changes to g_AthleteBoneOffsets
    // have no effect.
    static const std::array<Vec3, kBoneOffsetCount> offsets = SkeletonOffsets();
    animator.Update(dt, offsets);
}
