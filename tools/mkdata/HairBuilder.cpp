#include "tools/mkdata/HairBuilder.h"

#include <algorithm>
#include <cmath>

#include "tools/mkdata/BodyGeometry.h"
#include "tools/mkdata/BodyMeshBuilder.h"

namespace {

constexpr float kPi = 3.14159265f;

struct ChainStyle {
    int bones;           // the head and the chain
    float segment;       // every segment's length; also the root's height in the head frame
    float rootBack;      // the root behind the head's axis
    float rootSide;      // and to the right of it
    float tail;          // what hangs below the last node
    float radius, bulge; // the strand's thickness
    bool braided;
};

// Styles: 1 bob, 2 pixie, 3 bun (static); 4 ponytail over the right shoulder blade,
// 5 braid over the left one, 6 high ponytail (chains). The neck keeps a chain well behind it, so the
// centred ones start far back on the head and the side one beside the neck.
ChainStyle Chain(int style)
{
    switch (style) {
    case 5: return {7, 1.1f, 0.8f, -1.12f, 0.6f, 0.19f, 0.05f, true};
    case 6: return {5, 1.6f, 1.35f, 0.0f, 0.9f, 0.27f, 0.2f, false};
    default: return {6, 1.0f, 0.85f, 1.12f, 0.8f, 0.24f, 0.18f, false};
    }
}

// The frame of chain bone k (1 to n - 1) hanging straight down from the root: x down,
// y backward, z to the left, as the body poses it.
GeoFrame ChainFrame(const Vec3& root, const ChainStyle& c, int k)
{
    Vec3 origin = root;
    origin.y -= c.segment * static_cast<float>(k - 1);
    return GeoFrame{origin, Vec3{0, -1, 0}, Vec3{0, 0, -1}, Vec3{1, 0, 0}};
}

Vec3 V(const BoneOffset& b) { return Vec3{b.x, b.y, b.z}; }

}  // namespace

bool HairStyleIsSkinned(int style) { return style >= 4; }

std::vector<ModelSubmesh> BuildStaticHair(const BodyShape& shape, int style)
{
    GeoMesh mesh;
    switch (style) {
    case 1: AddHairCap(mesh, shape, 0.24f, 0.3f, 0.78f, 0.66f); break;  // a bob to the jaw
    case 2: AddHairCap(mesh, shape, 0.13f, 0.27f, 0.55f, 0.42f); break; // a pixie crop
    default: {
        AddHairCap(mesh, shape, 0.15f, 0.3f, 0.58f, 0.45f);
        // The bun: a ball on the crown's back.
        const Vec3 c{shape.headCentre.x, shape.headCentre.y + 0.75f, shape.headCentre.z - 0.85f};
        mesh.AddGrid(8, 12, true, [&](int row, int column) {
            const float polar = kPi * row / 7, azimuth = 2.0f * kPi * column / 12;
            GeoVertex g;
            const Vec3 n{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
            g.position.MulAdd(c, Vec3{0.55f * n.x, 0.5f * n.y, 0.5f * n.z}, 1.0f);
            g.outward = n;
            g.u = static_cast<float>(column) / 12;
            g.v = static_cast<float>(row) / 7;
            g.weights = {{11, 1.0f}};
            return g;
        });
        break;
    }
    }
    mesh.ComputeNormals();
    ModelSubmesh submesh = mesh.ToStatic(GeoFrame::OfBone(11));
    NameSubmesh(submesh, "hair");
    return {submesh};
}

SkinnedModelData BuildSkinnedHair(const BodyShape& shape, int style)
{
    const ChainStyle c = Chain(style);
    SkinnedModelData data;
    data.boneCount = static_cast<uint8_t>(c.bones);
    // Entry k - 1 is bone k's offset: entry 0 the root in the head's frame (its x is also
    // the first segment's length), then one segment length per bone.
    data.boneOffsets[0].Set(c.segment, c.rootBack, c.rootSide);
    for (int k = 2; k < c.bones; ++k) data.boneOffsets[k - 1].Set(c.segment, 0.0f, 0.0f);
    const Vec3 root = V(FromBoneFrame(11, {c.segment, c.rootBack, c.rootSide}));

    GeoMesh mesh;
    AddHairCap(mesh, shape, 0.15f, 0.3f, 0.58f, 0.45f, 0);
    const int chainBones = c.bones - 1;
    const float length = c.segment * static_cast<float>(chainBones - 1) + c.tail;
    const int rows = 4 * chainBones + 1, sides = 10;
    mesh.AddGrid(rows, sides, true, [&](int row, int column) {
        const float d = length * row / (rows - 1);  // down from the root
        const float k = d / length;
        float r = c.radius + c.bulge * std::sin(kPi * std::min(1.0f, 1.4f * k)) * (1.0f - k);
        r *= 1.0f - 0.75f * k * k;
        if (c.braided) r *= 1.0f + 0.18f * std::fabs(std::sin(4.0f * kPi * d));  // plaits
        if (row == 0) r = 0.16f;  // the tie
        const float phi = 2.0f * kPi * column / sides;
        GeoVertex g;
        // The strand rests on the back: its centre line runs behind the nodes.
        g.position.Set(root.x + r * std::sin(phi), root.y - d, root.z - 0.8f * r - r * std::cos(phi));
        g.outward.Set(std::sin(phi), 0.0f, -std::cos(phi));
        g.u = static_cast<float>(column) / sides;
        g.v = k * 4.0f;
        // Segment bones along the chain; the last one holds the tail.
        const float along = d / c.segment;
        const int bone = std::clamp(static_cast<int>(along) + 1, 1, chainBones);
        const float into = along - static_cast<float>(bone - 1);
        g.weights = {{bone, 1.0f}};
        if (into < 0.3f && bone > 1) g.weights = {{bone, 0.5f + into / 0.6f}, {bone - 1, 0.5f - into / 0.6f}};
        if (into > 0.7f && bone < chainBones)
            g.weights = {{bone, 1.0f - (into - 0.7f) / 0.6f}, {bone + 1, (into - 0.7f) / 0.6f}};
        if (row == 0) g.weights = {{0, 0.5f}, {1, 0.5f}};
        return g;
    });
    // The tie: a knot of hair from the cap to the root.
    const Vec3 knot = V(FromBoneFrame(11, {c.segment, 0.5f * (c.rootBack + 0.6f), 0.7f * c.rootSide}));
    Vec3 span;
    span.Sub(root, knot);
    mesh.AddGrid(6, 10, true, [&](int row, int column) {
        const float along = static_cast<float>(row) / 5, phi = 2.0f * kPi * column / 10;
        Vec3 across{1.0f, 0.0f, 0.0f};
        if (std::fabs(span.x) > 0.5f * span.Length()) across.Set(0.0f, 1.0f, 0.0f);
        Vec3 axis = span, side, up;
        axis.Normalize();
        side.Cross(axis, across);
        side.Normalize();
        up.Cross(side, axis);
        const float r = 0.3f * std::sin(kPi * (0.15f + 0.7f * along));
        GeoVertex g;
        g.position.MulAdd(knot, span, along);
        g.position.AddScaled(side, r * std::cos(phi));
        g.position.AddScaled(up, r * std::sin(phi));
        g.outward.WeightedSum(side, std::cos(phi), up, std::sin(phi));
        g.u = static_cast<float>(column) / 10;
        g.v = along;
        g.weights = {{0, 1.0f}};
        return g;
    });
    mesh.ComputeNormals();
    SkinnedSubmesh submesh = mesh.ToSkinned([&](int bone) {
        return bone == 0 ? GeoFrame::OfBone(11) : ChainFrame(root, c, bone);
    });
    // The cap follows the head: bone 0 of a hair is the head's matrix.
    NameSubmesh(submesh, "hair");
    data.submeshes = {submesh};
    return data;
}
