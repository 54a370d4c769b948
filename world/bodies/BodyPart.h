// One of a body's twelve rigid collision parts: its world matrix and box each step, and
// its triangles in world space, built only when the ball comes near.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/maths/Maths.h"
#include "world/venue/CollisionTriangle.h"

struct BodyPart {
    Aabb box;                        // world box
    uint8_t trianglesCurrent = 0;    // the triangles were built from this step's matrix
    uint16_t triangleCount = 0;
    std::vector<CollisionTriangle> triangles;  // world space
    Matrix4 matrix;                  // world matrix x the part's bone matrix
    float previousBottom = 0.0f;     // box.min.y of the previous step (lower legs)
};
