#include "tools/mkdata/BodyPartsBuilder.h"

#include <cmath>

#include "graphics/animation/AthleteSkeleton.h"
#include "tools/mkdata/BodyGeometry.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCollisionBones[12] = {9, 11, 15, 12, 16, 13, 17, 14, 5, 2, 6, 3};

// A prism along the local x axis from a to b round an ellipse of half-axes ry and rz
// about (cy, 0), with the given number of sides.
struct Prism {
    float a, b, cy, ry, rz;
};

std::vector<ModelSubmesh> MakePrism(const Prism& p, int sides, const char* texture)
{
    GeoMesh mesh;
    // Faces (not corners) toward front, back and sides, touching the ellipse there, so
    // that the box is the ellipse's and a ball from straight ahead meets a face.
    const float grow = 1.0f / std::cos(kPi / sides);
    mesh.AddGrid(2, sides, true, [&](int row, int column) {
        const float phi = 2.0f * kPi * (column + 0.5f) / sides;
        GeoVertex g;
        g.position.Set(row == 0 ? p.a : p.b, p.cy + grow * p.ry * std::cos(phi), grow * p.rz * std::sin(phi));
        g.outward.Set(0.0f, std::cos(phi), std::sin(phi));
        g.weights = {{0, 1.0f}};
        return g;
    });
    for (int end = 0; end < 2; ++end) {
        GeoVertex centre;
        centre.position.Set(end == 0 ? p.a : p.b, p.cy, 0.0f);
        centre.outward.Set(end == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
        centre.weights = {{0, 1.0f}};
        mesh.AddFan(centre, end == 0 ? 0 : sides + 1, sides + 1, false);
    }
    mesh.ComputeNormals();
    const GeoFrame local{Vec3{}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    ModelSubmesh submesh = mesh.ToStatic(local);
    NameSubmesh(submesh, texture);
    submesh.textureName[0] = 0;  // untextured
    return {submesh};
}

float Length(int bone)
{
    for (int child = 1; child < kSkeletonBoneCount; ++child)
        if (g_AthleteBoneParents[child] == bone && std::fabs(g_AthleteBoneOffsets[child - 1].y) < 1e-4f &&
            std::fabs(g_AthleteBoneOffsets[child - 1].z) < 1e-4f)
            return g_AthleteBoneOffsets[child - 1].x;
    return 0.0f;
}

// The limb's own tube, without the overlaps the skin needs at the joints.
Prism LimbPrism(const BodyShape& shape, int bone, float grow)
{
    const LimbShape* limb = shape.Limb(bone);
    const float length = Length(bone);
    const float r = 0.5f * (limb->radiusStart + limb->radiusEnd) + limb->bulge;
    const float d = 0.5f * (limb->depthStart + limb->depthEnd) + limb->bulge;
    const float end = length > 0.0f ? length : limb->end;
    return Prism{std::fmax(limb->start, 0.0f), end, 0.5f * (limb->offsetStart + limb->offsetEnd), d * grow,
                 r * grow};
}

}  // namespace

int CollisionPartBone(int part) { return kCollisionBones[part]; }

int ShadowPartBone(int index) { return index <= 8 ? index : index + 2; }

std::vector<ModelSubmesh> BuildCollisionPart(const BodyShape& shape, int part)
{
    const int bone = kCollisionBones[part];
    const TrunkRing chest = shape.TrunkAt(4.2f);
    switch (bone) {
    case 9: {
        // The chest from the lowest ribs to the neck base, front to the bust, back to the
        // shoulder blades; its box shapes the block the hair rests on.
        const float front = shape.breasts ? shape.breastCentre.z + shape.breastRadii.z : chest.halfDepth;
        const float back = -chest.halfDepth - 0.25f;
        return MakePrism({-0.45f, 3.15f, 0.5f * (front + back), 0.5f * (front - back), chest.halfWidth + 0.1f}, 8,
                         "");
    }
    case 11: {
        // The head, in its frame (x to the crown, y backward).
        const BoneOffset centre = ToBoneFrame(11, {shape.headCentre.x, shape.headCentre.y, shape.headCentre.z});
        return MakePrism({-0.05f, centre.x + shape.headRadii.y, centre.y, shape.headRadii.z + 0.05f,
                          shape.headRadii.x + 0.05f},
                         8, "");
    }
    case 3:
    case 6: {
        // Lower legs reach down to the soles, so a foot that sinks into the sand shows.
        Prism p = LimbPrism(shape, bone, 1.0f);
        p.a = -0.1f;
        p.b = Length(bone) + 0.7f;
        return MakePrism(p, 8, "");
    }
    default:
        return MakePrism(LimbPrism(shape, bone, 1.0f), 8, "");
    }
}

std::vector<ModelSubmesh> BuildShadowPart(const BodyShape& shape, int index)
{
    const int bone = ShadowPartBone(index);
    switch (bone) {
    case 0: {
        const TrunkRing hips = shape.TrunkAt(0.0f);
        return MakePrism({-1.05f, 0.8f, hips.centreZ, hips.halfDepth, hips.halfWidth}, 8, "");
    }
    case 1: {
        const TrunkRing waist = shape.TrunkAt(1.4f);
        return MakePrism({0.0f, 1.1f, 0.0f, waist.halfDepth, waist.halfWidth}, 8, "");
    }
    case 8: {
        // The upper chest has no shadow part of its own: this one reaches the neck base.
        const TrunkRing chest = shape.TrunkAt(4.0f);
        return MakePrism({0.0f, 4.15f, 0.0f, chest.halfDepth, chest.halfWidth}, 8, "");
    }
    case 11: {
        const BoneOffset centre = ToBoneFrame(11, {shape.headCentre.x, shape.headCentre.y, shape.headCentre.z});
        return MakePrism({-1.0f, centre.x + shape.headRadii.y, centre.y, shape.headRadii.z, shape.headRadii.x}, 8,
                         "");
    }
    default: {
        const LimbShape* limb = shape.Limb(bone);
        Prism p = LimbPrism(shape, bone, 0.95f);
        if (bone == 4 || bone == 7) p.a = limb->start;
        return MakePrism(p, 6, "");
    }
    }
}
