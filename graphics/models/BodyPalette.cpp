/*
 * Builds the palette by value, with one copy per source, so the result does not depend on either
 * source afterwards.
 */
#include "graphics/models/BodyPalette.h"

#include "graphics/animation/Animator.h"

#include <algorithm>

// Otherwise the second copy would overrun the palette or leave entries unset.
static_assert(kSkeletonBoneCount + 2 == kMaxSkinBones, "the breast bones follow the skeleton's bones");

std::array<Matrix4, kMaxSkinBones> BodyPalette(const Animator& animator, std::span<const Matrix4, 2> breastBones)
{
    std::array<Matrix4, kMaxSkinBones> palette;
    std::copy(animator.boneMatrices.begin(), animator.boneMatrices.end(), palette.begin());
    std::copy(breastBones.begin(), breastBones.end(), palette.begin() + kSkeletonBoneCount);
    return palette;
}
