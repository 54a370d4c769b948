// The body's twelve collision parts: their boxes every step, the ball's sphere against
// their triangles and segments against their boxes.
#include <cstring>

#include "graphics/models/Model.h"
#include "graphics/render/SegmentHitsBox.h"
#include "world/bodies/BodyModel.h"

namespace {

// Slack added to the sphere's radius in the box tests, so that rounding doesn't drop a ball that
// just touches. The face test itself uses the bare radius.
constexpr float kTolerance = 0.001f;

// Edges count as inside. The corners of the grown box stay square, so a point off a corner by the
// full margin on all three axes passes although it is about 1.73 margins away: good enough to
// reject early, never proof of a touch.
bool InsideGrown(const Aabb& box, const Vec3& p, float grow)
{
    return p.x >= box.min.x - grow && p.x <= box.max.x + grow && p.y >= box.min.y - grow &&
           p.y <= box.max.y + grow && p.z >= box.min.z - grow && p.z <= box.max.z + grow;
}

typedef float Lanes __attribute__((vector_size(16)));

}  // namespace

// Fetches the part meshes and sizes the triangle lists, which CollideSphere later fills in place.
// Without a library each part has no mesh and no triangles, and its box becomes a single point.
void BodyModel::SetUpParts(BodyLibrary* library)
{
    for (int i = 0; i < kCollisionPartCount; ++i) {
        BodyPart& part = parts[i];
        partModels[i] = library ? library->GetCollisionPart(static_cast<uint8_t>(i)) : nullptr;
        const Model* mesh = partModels[i];
        // Only the first submesh collides, with three indices to a triangle; leftover indices are
        // dropped, so 7 give 2 triangles.
        part.triangleCount = mesh && mesh->submeshCount > 0 ? mesh->submeshes[0].indexCount / 3 : 0;
        part.triangles.assign(part.triangleCount, CollisionTriangle{});
        part.trianglesCurrent = 0;
    }
    const Model* chest = partModels[kPartChest];
    if (!chest) return;
    const Aabb& b = chest->box;
    // The chest shape is a shrunken copy of the mesh box with a radius of a quarter of its max x.
    // With max x 4 and min y -2 the radius is 1, the y values run from -1.5 to 0.5 and the last
    // entry is the radius squared, 1. Without a chest mesh the old values stay.
    const float r = 0.25f * b.max.x;
    chestShape[0] = b.min.x;
    chestShape[1] = 0.75f * b.min.y;
    chestShape[2] = 0.6f * b.min.z;
    chestShape[3] = 0.75f * b.max.x;
    chestShape[4] = chestShape[1] + 2.0f * r;
    chestShape[5] = 0.6f * b.max.z;
    chestShape[6] = r;
    chestShape[7] = r * r;
}

void BodyModel::UpdatePartBoxes(bool) { ComputePartBoxes(animator.world); }

void BodyModel::EnsurePartBoxes()
{
    // Uses the world matrix kept by the last Update, because the animator's own may have been
    // moved since.
    if (partsStale) ComputePartBoxes(partsWorld);
}

void BodyModel::ComputePartBoxes(const Matrix4& world)
{
    // Limb bones may still be waiting for a query, so they must be posed before the loop reads
    // their matrices.
    animator.EnsureLimbs();
    partsStale = 0;
    box.Reset();
    for (int i = 0; i < kCollisionPartCount; ++i) {
        BodyPart& part = parts[i];
        part.box.Reset();
        // The triangles belong to the previous matrix; clearing this makes CollideSphere rebuild
        // them when the ball next comes near.
        part.trianglesCurrent = 0;
        part.matrix.Multiply(world, animator.boneMatrices[g_BodyPartBones[i]]);
        if (const Model* mesh = partModels[i]; mesh && mesh->box.IsValid()) {
            // The mesh box's eight corners (bit 0 picks max x, bit 1 max y, bit 2 max z),
            // each moved as one four-wide column sum and extended into the part box in
            // corner order, with the same products and sums as TransformPoint and Extend.
            const Aabb& own = mesh->box;
            Lanes column[4];
            std::memcpy(column, part.matrix.m, sizeof column);
            // Each product is made once and shared by four corners. Corner 5, binary 101, adds max
            // x, min y, max z and the translation column.
            const Lanes xs[2] = {column[0] * own.min.x, column[0] * own.max.x};
            const Lanes ys[2] = {column[1] * own.min.y, column[1] * own.max.y};
            const Lanes zs[2] = {column[2] * own.min.z, column[2] * own.max.z};
            Lanes low = {part.box.min.x, part.box.min.y, part.box.min.z, 0.0f};
            Lanes high = {part.box.max.x, part.box.max.y, part.box.max.z, 0.0f};
#pragma GCC unroll 8
            for (int corner = 0; corner < 8; ++corner) {
                const Lanes p = xs[corner & 1] + ys[(corner >> 1) & 1] + zs[corner >> 2] + column[3];
                // The choice is made lane by lane. A component that is not a number compares false
                // and leaves the bound as it was.
                low = p < low ? p : low;
                high = p > high ? p : high;
            }
            part.box.min.Set(low[0], low[1], low[2]);
            part.box.max.Set(high[0], high[1], high[2]);
        } else {
            Vec3 joint;
            part.matrix.GetTranslation(joint);
            part.box.Extend(joint);
        }
        box.Extend(part.box.min);
        box.Extend(part.box.max);
    }
    neckMatrix.Multiply(world, animator.boneMatrices[10]);
}

bool BodyModel::CollideSphere(const Vec3& centre, float radius)
{
    EnsurePartBoxes();
    const float grow = radius + kTolerance;
    // The body box spares the twelve part tests, and the part box in turn spares building
    // triangles for parts the ball isn't near.
    if (!InsideGrown(box, centre, grow)) return false;
    float best = -1.0f;
    for (int i = 0; i < kCollisionPartCount; ++i) {
        BodyPart& part = parts[i];
        const Model* mesh = partModels[i];
        if (!mesh || part.triangleCount == 0 || !InsideGrown(part.box, centre, grow)) continue;
        const ModelSubmesh& first = mesh->submeshes[0];
        if (!part.trianglesCurrent) {
            part.trianglesCurrent = 1;
            for (int t = 0; t < part.triangleCount; ++t) {
                Vec3 corners[3];
                for (int k = 0; k < 3; ++k) {
                    const size_t slot = static_cast<size_t>(3 * t + k);
                    const uint16_t index = slot < first.indices.size() ? first.indices[slot] : 0;
                    // An index past the vertices gives a degenerate triangle that touches nothing.
                    if (index < first.vertices.size()) {
                        const ModelVertex& v = first.vertices[index];
                        part.matrix.TransformPoint(corners[k], Vec3{v.x, v.y, v.z});
                    }
                }
                part.triangles[t].Build(corners[0], corners[1], corners[2]);
            }
        }
        for (const CollisionTriangle& triangle : part.triangles) {
            Vec3 point, normal;
            const float d = triangle.HitFace(centre, radius, point, normal);
            // Only a positive distance counts as a touch, and on a tie the first face found stays.
            // Without a touch the contact fields keep older values, so they may be read only after
            // a true result.
            if (d > 0.0f && (best < 0.0f || d < best)) {
                best = d;
                contactPoint = point;
                contactNormal = normal;
            }
        }
    }
    return best >= 0.0f;
}

bool BodyModel::SegmentHits(const Vec3& a, const Vec3& b)
{
    EnsurePartBoxes();
    // A box below the sand is tested mirrored (in place, as the culling then sees it).
    if (box.max.y < 1.0f) {
        // The old minimum is kept because the next line overwrites it: y from -5 to 0.5 becomes
        // -0.5 to 5. The change lasts until the boxes are computed again.
        const float oldMin = box.min.y;
        box.min.y = -box.max.y;
        box.max.y = -oldMin;
    }
    // With both ends beyond the same side the segment cannot cross the box. One that passes may
    // still miss, which the part boxes decide.
    if ((a.x < box.min.x && b.x < box.min.x) || (a.x > box.max.x && b.x > box.max.x) ||
        (a.y < box.min.y && b.y < box.min.y) || (a.y > box.max.y && b.y > box.max.y) ||
        (a.z < box.min.z && b.z < box.min.z) || (a.z > box.max.z && b.z > box.max.z))
        return false;
    for (const BodyPart& part : parts)
        if (SegmentHitsBox(a, b, part.box)) return true;
    return false;
}
