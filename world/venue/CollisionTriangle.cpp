/*
 * Tests a sphere against one triangle using planes worked out beforehand by Build. Both tests open
 * alike: a box rejection, then the centre's signed distance from the face plane, which must be in
 * front and within the radius. HitFace accepts a foot point only inside all three edge planes,
 * while HitEdges pulls an outside foot back to the edges and measures again.
 */
#include "world/venue/CollisionTriangle.h"

#include <cmath>

namespace {

constexpr float kEpsilon = 0.001f;

bool OutsideBox(const Aabb& box, const Vec3& p, float margin)
{
    return p.x < box.min.x - margin || p.x > box.max.x + margin || p.y < box.min.y - margin ||
           p.y > box.max.y + margin || p.z < box.min.z - margin || p.z > box.max.z + margin;
}

}  // namespace

bool CollisionTriangle::Build(const Vec3& a, const Vec3& b, const Vec3& c)
{
    Vec3 p, q, r;
    p.Sub(a, b);
    q.Sub(a, c);
    r.Sub(b, c);
    normal.Cross(p, q);
    const float area = normal.Normalize();
    planeOffset = normal.Dot(a);
    box.Reset();
    box.Extend(a);
    box.Extend(b);
    box.Extend(c);
    const Vec3* edges[3] = {&p, &q, &r};
    for (int k = 0; k < 3; ++k) {
        edgeNormals[k].Cross(normal, *edges[k]);
        edgeNormals[k].Normalize();
    }
    // Edges AB and AC both pass through A, but BC does not, so its offset is taken at B.
    edgeOffsets[0] = edgeNormals[0].Dot(a);
    edgeOffsets[1] = edgeNormals[1].Dot(a);
    edgeOffsets[2] = edgeNormals[2].Dot(b);
    // Each edge plane faces the corner opposite its edge.
    const Vec3* opposite[3] = {&c, &b, &a};
    for (int k = 0; k < 3; ++k)
        if (edgeNormals[k].Dot(*opposite[k]) - edgeOffsets[k] < 0.0f) {
            // Negating the normal and the offset together keeps the same plane and only swaps its
            // sides.
            edgeNormals[k].Scale(-1.0f);
            edgeOffsets[k] = -edgeOffsets[k];
        }
    // Corners in a line give a zero cross product, and NaN corners fail isfinite.
    return std::isfinite(area) && area > 1e-6f;
}

float CollisionTriangle::HitFace(const Vec3& centre, float radius, Vec3& point, Vec3& outNormal) const
{
    if (OutsideBox(box, centre, radius + kEpsilon)) return -1.0f;
    const float s = normal.Dot(centre) - planeOffset;
    // Written as a negated range so that a NaN distance also counts as a miss.
    if (!(s >= 0.0f && s < radius - kEpsilon)) return -1.0f;
    Vec3 foot;
    foot.MulAdd(centre, normal, -s);
    if (OutsideBox(box, foot, kEpsilon)) return -1.0f;
    for (int k = 0; k < 3; ++k)
        if (foot.Dot(edgeNormals[k]) - edgeOffsets[k] < kEpsilon) return -1.0f;
    point = foot;
    outNormal = normal;
    return s;
}

float CollisionTriangle::HitEdges(const Vec3& centre, float radius, Vec3& point, Vec3& outNormal) const
{
    if (OutsideBox(box, centre, radius + kEpsilon)) return -1.0f;
    const float s = normal.Dot(centre) - planeOffset;
    if (!(s >= 0.0f && s < radius - kEpsilon)) return -1.0f;
    Vec3 foot;
    foot.MulAdd(centre, normal, -s);
    // Radius of the circle the sphere cuts in the plane: radius 5 at distance 3 gives 4.
    const float g = std::sqrt(radius * radius - s * s);
    if (OutsideBox(box, foot, g + kEpsilon)) return -1.0f;
    for (int k = 0; k < 3; ++k) {
        const float t = foot.Dot(edgeNormals[k]) - edgeOffsets[k];
        if (t + g < kEpsilon) return -1.0f;
        if (t < kEpsilon) foot.AddScaled(edgeNormals[k], -t);
    }
    Vec3 toCentre;
    toCentre.Sub(centre, foot);
    const float distance = toCentre.Length();
    // Moving the foot can carry it out of reach: with radius 5, s 3 and a foot 3 outside both
    // edges of a right-angled corner, the distance is about 5.2, a miss.
    if (distance > radius) return -1.0f;
    toCentre.Normalize();
    point = foot;
    outNormal = toCentre;
    return distance;
}
