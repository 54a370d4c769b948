// One world-space triangle of a body's collision part, with its face and edge planes,
// against which the ball's sphere is tested.
#pragma once
#include "shell/maths/Maths.h"

struct BodyTriangle {
    // Planes and box from the corners a, b, c.
    void Build(const Vec3& a, const Vec3& b, const Vec3& c);
    // The distance of the centre in front of the face, with the contact at the centre's
    // foot on the face; -1 when the sphere does not touch the face's inside.
    float HitFace(const Vec3& centre, float radius, Vec3& point, Vec3& normalOut) const;

    Vec3 normal;
    float planeOffset = 0.0f;
    Aabb box;
    Vec3 edgeNormals[3];
    float edgeOffsets[3] = {};
};
