/*
 * Gathers indexed triangles into one list and tests a sphere against it. Clear, the AddTriangles
 * calls and then Sort have to come before CollideSphere, whose early exit relies on the order by
 * lowest y. The query makes two passes, faces and then edges, so a face contact wins over an edge
 * contact found earlier in the list. The chair's box is only stored here, not tested.
 */
#include "world/venue/ArenaCollision.h"

#include <algorithm>

namespace {

constexpr float kEpsilon = 0.001f;

}  // namespace

ArenaCollision::ArenaCollision() { Clear(); }

void ArenaCollision::Clear()
{
    courtMin.Set(-130.0f, 0.0f, -100.0f);
    courtMax.Set(130.0f, 40.0f, 100.0f);
    triangles.clear();
    chairBox = Aabb{};
}

int ArenaCollision::AddTriangles(const Vec3* positions, int positionCount, const uint16_t* indices, int indexCount)
{
    int added = 0;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= positionCount || indices[i + 1] >= positionCount || indices[i + 2] >= positionCount)
            continue;
        CollisionTriangle triangle;
        if (!triangle.Build(positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]])) continue;
        triangles.push_back(triangle);
        ++added;
    }
    return added;
}

void ArenaCollision::Sort()
{
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const CollisionTriangle& a, const CollisionTriangle& b) { return a.box.min.y < b.box.min.y; });
}

bool ArenaCollision::CollideSphere(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const
{
    if (courtMin.x < centre.x && centre.x < courtMax.x && courtMin.z < centre.z && centre.z < courtMax.z)
        return false;
    // With centre.y 10 and radius 2 the span is 8.001 to 12.001, so a triangle whose highest point
    // is at 8 is passed over.
    const float top = centre.y + radius + kEpsilon;
    const float bottom = centre.y - radius + kEpsilon;
    size_t first = triangles.size();
    for (size_t i = 0; i < triangles.size(); ++i) {
        const CollisionTriangle& triangle = triangles[i];
        if (triangle.box.min.y > top) break;
        if (triangle.box.max.y < bottom) continue;
        if (first == triangles.size()) first = i;
        if (triangle.HitFace(centre, radius, point, normal) > 0.0f) return true;
    }
    // Starts at the first triangle that overlapped in height; if there was none, first equals the
    // size and this pass does nothing.
    for (size_t i = first; i < triangles.size(); ++i) {
        const CollisionTriangle& triangle = triangles[i];
        if (triangle.box.min.y > top) break;
        if (triangle.box.max.y < bottom) continue;
        if (triangle.HitEdges(centre, radius, point, normal) > 0.0f) return true;
    }
    return false;
}
