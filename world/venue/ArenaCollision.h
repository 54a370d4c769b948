// The venue's collision set: every pitch and sponsor-board triangle, sorted by its
// lowest y, against which the ball collides outside the court box, and the referee's
// chair as a box. Plain data with no OpenGL, so that a headless match collides with
// the venue too.
#pragma once
#include "world/venue/CollisionTriangle.h"
#include "shell/maths/Maths.h"

#include <cstdint>
#include <vector>

class ArenaCollision {
public:
    ArenaCollision();

    // Building
    void Clear();
    // Adds the triangles of an indexed triangle list; a triple with an index beyond
    // the positions or degenerate corners is skipped. Returns the triangles added.
    int AddTriangles(const Vec3* positions, int positionCount, const uint16_t* indices, int indexCount);
    // Sorts by lowest y; call once after the last AddTriangles.
    void Sort();

    // The sphere against the set: true with the contact point and the normal from the
    // surface toward the centre. Never a contact while the centre is above the court
    // rectangle (|x| < 130, |z| < 100, any height).
    bool CollideSphere(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const;

    Vec3 courtMin;  // (-130, 0, -100)
    Vec3 courtMax;  // (130, 40, 100)
    std::vector<CollisionTriangle> triangles;
    Aabb chairBox;  // the chair's bounds as its model file gives them; invalid without a chair
};
