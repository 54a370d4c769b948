/*
 * Tests whether a line segment meets the surface of an axis-aligned box, first by a cheap
 * rejection per axis and then by cutting the segment with each face's plane.
 */
#include "graphics/render/SegmentHitsBox.h"

bool SegmentHitsBox(const Vec3& a, const Vec3& b, const Aabb& box)
{
    const float as[3] = {a.x, a.y, a.z};
    const float bs[3] = {b.x, b.y, b.z};
    const float mins[3] = {box.min.x, box.min.y, box.min.z};
    const float maxs[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Both ends beyond the same side means no hit.
        if (as[axis] < mins[axis] && bs[axis] < mins[axis]) return false;
        if (as[axis] > maxs[axis] && bs[axis] > maxs[axis]) return false;
    }
    const float ds[3] = {bs[0] - as[0], bs[1] - as[1], bs[2] - as[2]};
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        if (ds[axis] == 0.0f) continue;  // parallel to these faces
        const float faceValue = (face % 2 == 0) ? mins[axis] : maxs[axis];
        // From x = 0 to 10, a face at x = 4 gives t = 0.4.
        const float t = (faceValue - as[axis]) / ds[axis];
        if (t < 0.0f || t > 1.0f) continue;
        float point[3] = {as[0] + t * ds[0], as[1] + t * ds[1], as[2] + t * ds[2]};
        // Set exactly, so rounding cannot push the point off its own face.
        point[axis] = faceValue;
        Vec3 hit;
        hit.Set(point[0], point[1], point[2]);
        if (box.Contains(hit)) return true;
    }
    return false;
}
