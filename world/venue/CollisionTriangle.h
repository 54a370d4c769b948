// One triangle of a venue's collision set, with its plane and its three edge planes
// precomputed so that a sphere can be tested against its face and its edges.
#pragma once
#include "shell/maths/Maths.h"

struct CollisionTriangle {
    // Corners A, B, C; false (the triangle unusable) when they are degenerate.
    bool Build(const Vec3& a, const Vec3& b, const Vec3& c);
    // The sphere against the inside of the face: the distance of the centre in front
    // of the plane, with the foot point and the face normal; -1 when it misses.
    float HitFace(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const;
    // The sphere against the edges and corners: the distance to the nearest point
    // of the triangle, with that point and the normal from it toward the centre.
    float HitEdges(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const;

    Vec3 normal;  // normalise((A - B) x (A - C))
    float planeOffset = 0.0f;
    Aabb box;
    Vec3 edgeNormals[3];  // pointing into the triangle
    float edgeOffsets[3] = {};
};
