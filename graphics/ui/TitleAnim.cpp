/*
 * Keeps a previous and a current random point with a scale each, and a progress between them that
 * Update advances. Call Init first, so that both ends are set.
 */
#include "graphics/ui/TitleAnim.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadius = 3.0f;
constexpr float kGlideRate = 2.25f;  // glides per second

float RandomOffset() { return static_cast<float>(NextRandom()) * 6.0f / 32767.0f - kRadius; }
float RandomScale() { return static_cast<float>(NextRandom()) * 0.6f / 32767.0f + 0.7f; }
// The clamp keeps rounding at the rim from giving a negative root.
float CircleHeight(float offset) { return std::sqrt(std::max(0.0f, kRadius * kRadius - offset * offset)); }

}  // namespace

void TitleAnim::Init()
{
    x = RandomOffset();
    z = CircleHeight(x);
    scale = RandomScale();
    Respawn();
}

void TitleAnim::Update(float dt)
{
    progress += kGlideRate * dt;
    if (progress > 1.0f) Respawn();
}

void TitleAnim::Respawn()
{
    previousX = x;
    previousZ = z;
    previousScale = scale;
    progress = 0.0f;
    x = RandomOffset();
    const float r = CircleHeight(x);
    z = (NextRandom() % 2 == 1) ? r : -r;
    scale = RandomScale();
    // From (1, -2.8) a draw of (2, 2.2) already changes side in z, so x flips to -2.
    if (z * previousZ > 0.0f)
        z = -z;
    else if (x * previousX > 0.0f)
        x = -x;
}
