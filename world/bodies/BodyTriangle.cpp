/*
 * Precomputes a triangle's face plane, box and inward-facing edge planes, so that testing a sphere
 * needs only dot products and comparisons. Build must run before HitFace, which goes from the
 * cheapest rejection to the edge planes.
 */
#include "world/bodies/BodyTriangle.h"

namespace {

constexpr float kEpsilon = 0.001f;

bool Outside(const Aabb& box, const Vec3& p, float grow)
{
    return p.x < box.min.x - grow || p.x > box.max.x + grow || p.y < box.min.y - grow || p.y > box.max.y + grow ||
           p.z < box.min.z - grow || p.z > box.max.z + grow;
}

}  // namespace

void BodyTriangle::Build(const Vec3& a, const Vec3& b, const Vec3& c)
{
    Vec3 p, q, r;
    p.Sub(a, b);
    q.Sub(a, c);
    r.Sub(b, c);
    normal.Cross(p, q);
    normal.Normalize();
    planeOffset = normal.Dot(a);
    box.Reset();
    box.Extend(a);
    box.Extend(b);
    box.Extend(c);
    edgeNormals[0].Cross(normal, p);
    edgeNormals[1].Cross(normal, q);
    edgeNormals[2].Cross(normal, r);
    for (Vec3& e : edgeNormals) e.Normalize();
    edgeOffsets[0] = edgeNormals[0].Dot(a);
    edgeOffsets[1] = edgeNormals[1].Dot(a);
    edgeOffsets[2] = edgeNormals[2].Dot(b);
    // Each edge plane faces the corner opposite its edge.
    const Vec3* opposite[3] = {&c, &b, &a};
    for (int k = 0; k < 3; ++k) {
        if (edgeNormals[k].Dot(*opposite[k]) - edgeOffsets[k] < 0.0f) {
            // Normal and offset change sign together, so the plane stays where it is and only its
            // facing turns.
            edgeNormals[k].Scale(-1.0f);
            edgeOffsets[k] = -edgeOffsets[k];
        }
    }
}

float BodyTriangle::HitFace(const Vec3& centre, float radius, Vec3& point, Vec3& normalOut) const
{
    if (Outside(box, centre, radius + kEpsilon)) return -1.0f;
    const float s = normal.Dot(centre) - planeOffset;
    // A centre behind the face is refused, and so is a sphere that barely grazes it: with radius
    // 1, s = 0.4 passes but s = 0.9995 gives -1.
    if (!(s >= 0.0f && s < radius - kEpsilon)) return -1.0f;
    Vec3 foot;
    foot.MulAdd(centre, normal, -s);
    if (Outside(box, foot, kEpsilon)) return -1.0f;
    for (int k = 0; k < 3; ++k)
        if (foot.Dot(edgeNormals[k]) - edgeOffsets[k] < kEpsilon) return -1.0f;
    point = foot;
    normalOut = normal;
    return s;
}
