/*
 * Moves point masses by Verlet steps, where velocity is the gap between two stored positions, and
 * corrects their spacing by shifting positions alone, which the next step then carries on as
 * motion.
 */
#include "world/bodies/PointMass.h"

#include <cmath>

bool VerletStep(Vec3& position, Vec3& previous, float fall, bool skipWhenResting)
{
    if (skipWhenResting && std::fabs(position.x - previous.x) < 0.01f && std::fabs(position.y - previous.y) < 0.01f &&
        std::fabs(position.z - previous.z) < 0.01f)
        return false;
    Vec3 next;
    next.Set(1.999f * position.x - 0.999f * previous.x, 1.999f * position.y - 0.999f * previous.y + fall,
             1.999f * position.z - 0.999f * previous.z);
    previous = position;
    position = next;
    return true;
}

namespace {

// L^2 / (d.d + L^2) - 0.5: 0 at rest length, positive too close, negative too far.
float Correction(const Vec3& d, float squaredLength)
{
    return squaredLength / (d.Dot(d) + squaredLength) - 0.5f;
}

}  // namespace

void DistanceConstraint(Vec3& a, Vec3& b, float squaredLength)
{
    Vec3 d;
    d.Sub(b, a);
    // With squaredLength 4 and a gap of 4, f = 4 / 20 - 0.5 = -0.3: each point moves 1.2 inward
    // and the gap becomes 1.6.
    const float f = Correction(d, squaredLength);
    a.AddScaled(d, -f);
    b.AddScaled(d, f);
}

void PullToward(Vec3& a, const Vec3& b, float fraction)
{
    Vec3 d;
    d.Sub(b, a);
    a.AddScaled(d, fraction);
}

void AnchoredDistanceConstraint(Vec3& a, const Vec3& anchor, float squaredLength)
{
    Vec3 d;
    d.Sub(anchor, a);
    // Doubled because the anchor does not take its half.
    a.AddScaled(d, -2.0f * Correction(d, squaredLength));
}
