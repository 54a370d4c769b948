// The palette of a 20-bone body: the animator's 18 bone matrices followed by the two
// breast bones, shared by processor skinning and the skinning programs.
#pragma once
#include "graphics/animation/AthleteSkeleton.h"
#include "shell/maths/Maths.h"

#include <array>
#include <span>

class Animator;

std::array<Matrix4, kMaxSkinBones> BodyPalette(const Animator& animator, std::span<const Matrix4, 2> breastBones);
