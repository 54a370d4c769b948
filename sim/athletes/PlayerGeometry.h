// Small ground-plane helpers the athletes' handlers and planners share.
#pragma once
#include <cmath>

#include "shell/maths/Maths.h"

inline float GroundDistance(const Vec3& a, const Vec3& b)
{
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

inline float Distance3(const Vec3& a, const Vec3& b)
{
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Facing toward the net from a point: -x from the x > 0 half, else +x.
inline Facing FacingTowardNet(float x)
{
    Facing f;
    f.Set(x > 0.0f ? -1.0f : 1.0f, 0.0f);
    return f;
}

inline Facing FacingAlong(const Vec3& dir)
{
    Facing f;
    f.Set(dir.x, dir.z);
    return f;
}
