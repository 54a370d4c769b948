// The point-mass rules shared by the hair chain and the net: a damped Verlet step and
// three ways of pulling points toward each other. They stand here whole so that the
// cloth's inner loops (some 700 constraints a step while the net moves) inline them.
#pragma once
#include <cmath>

#include "shell/maths/Maths.h"

// new = 1.999 position - 0.999 previous + (0, fall, 0); fall is one step's drop under
// gravity. With skipWhenResting, a point that moved less than 0.01 on every axis stays
// and the result is false.
inline bool VerletStep(Vec3& position, Vec3& previous, float fall, bool skipWhenResting)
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

// L^2 / (d.d + L^2) - 0.5: 0 at rest length, positive too close, negative too far.
inline float PointMassCorrection(const Vec3& d, float squaredLength)
{
    return squaredLength / (d.Dot(d) + squaredLength) - 0.5f;
}

// Moves both points toward the rest length (given squared) without a square root.
inline void DistanceConstraint(Vec3& a, Vec3& b, float squaredLength)
{
    Vec3 d;
    d.Sub(b, a);
    const float f = PointMassCorrection(d, squaredLength);
    a.AddScaled(d, -f);
    b.AddScaled(d, f);
}

// a moves the fraction of the way to b.
inline void PullToward(Vec3& a, const Vec3& b, float fraction)
{
    Vec3 d;
    d.Sub(b, a);
    a.AddScaled(d, fraction);
}

// a alone moves toward the rest length from the anchor, whether too far or too close.
inline void AnchoredDistanceConstraint(Vec3& a, const Vec3& anchor, float squaredLength)
{
    Vec3 d;
    d.Sub(anchor, a);
    a.AddScaled(d, -2.0f * PointMassCorrection(d, squaredLength));
}
