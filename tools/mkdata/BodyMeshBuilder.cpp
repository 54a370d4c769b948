#include "tools/mkdata/BodyMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/mkdata/AthleteSkinBuilder.h"
#include "tools/mkdata/SkinWeights.h"

namespace {

constexpr float kPi = 3.14159265f;
// The referee's short sleeves and shorts reach this share of the way down the upper arm
// and the thigh.
constexpr float kClothReach = 0.7f;

// The head: an egg narrowing to the chin. The special athletes' heads map into the top
// strip of the trunk's texture.
void AddHead(GeoMesh& mesh, const BodyShape& shape, bool headStrip)
{
    const int rows = 13, columns = 18;
    const Vec3 c = shape.headCentre, r = shape.headRadii;
    mesh.AddGrid(rows, columns, true, [&](int row, int column) {
        const float polar = kPi * row / (rows - 1);  // 0 the crown
        const float azimuth = 2.0f * kPi * (static_cast<float>(column) / columns - 0.5f);  // 0 the face
        const float lower = std::max(0.0f, -std::cos(polar));
        const float jaw = 1.0f - 0.28f * lower * lower;
        GeoVertex g;
        const float sx = std::sin(polar) * std::sin(azimuth), sz = std::sin(polar) * std::cos(azimuth);
        g.position.Set(c.x + r.x * jaw * sx, c.y + r.y * std::cos(polar), c.z + r.z * jaw * sz - 0.1f * lower);
        g.outward.Set(sx, std::cos(polar), sz);
        g.u = static_cast<float>(column) / columns;
        g.v = 1.0f - static_cast<float>(row) / (rows - 1);
        if (headStrip) g.v = kHeadStripV + (1.0f - kHeadStripV) * g.v;
        g.weights = {{11, 1.0f}};
        return g;
    });
}

// A breast: a dome on the front of the chest, following its breast bone in the middle
// and the chest at its rim, textured with the trunk so that the suit's top covers it.
void AddBreast(GeoMesh& mesh, const BodyShape& shape, bool left)
{
    const int rows = 6, columns = 12;
    Vec3 c = shape.breastCentre;
    if (!left) c.x = -c.x;
    const Vec3 r = shape.breastRadii;
    const int bone = left ? 18 : 19;
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.AddGrid(rows, columns, true, [&](int row, int column) {
        const float theta = 0.5f * kPi * row / (rows - 1) * 1.05f;  // from the front point out to the rim
        const float psi = 2.0f * kPi * column / columns;
        GeoVertex g;
        const float sx = std::sin(theta) * std::cos(psi), sy = std::sin(theta) * std::sin(psi);
        // Breasts hang a little: the lower half is fuller.
        const float sag = sy < 0.0f ? 1.12f : 0.9f;
        g.position.Set(c.x + r.x * sx, c.y + r.y * sag * sy - 0.08f * (1.0f - std::cos(theta)),
                       c.z + r.z * std::cos(theta));
        g.outward.Set(sx, sy, std::cos(theta));
        shape.TrunkUv(g.position, g.u, g.v);
        // The rim moves with the trunk it sits in.
        const float own = 1.0f - Smooth((theta - 0.55f) / 0.9f);
        g.weights = {{bone, own}};
        for (const GeoWeight& w : TrunkWeights(shape, g.position))
            if (w.weight * (1.0f - own) > 0.01f && g.weights.size() < 4) g.weights.push_back({w.bone, w.weight * (1.0f - own)});
        return g;
    });
    (void)first;
}

SkinnedSubmesh Finish(GeoMesh& mesh, const char* texture, bool normalsDone = false)
{
    if (!normalsDone) mesh.ComputeNormals();
    SkinnedSubmesh submesh = mesh.ToSkinned([](int bone) { return GeoFrame::OfBone(bone); });
    NameSubmesh(submesh, texture);
    return submesh;
}

}  // namespace

void AddHairCap(GeoMesh& mesh, const BodyShape& shape, float thickness, float frontLimit, float backLimit,
                float sideLimit, int headBone)
{
    const int rows = 9, columns = 18;
    const Vec3 c = shape.headCentre, r = shape.headRadii;
    mesh.AddGrid(rows, columns, true, [&](int row, int column) {
        const float azimuth = 2.0f * kPi * (static_cast<float>(column) / columns - 0.5f);  // 0 the face
        // How far down the hair reaches at this side: the forehead, the ears, the nape.
        const float front = std::cos(azimuth), side = std::fabs(std::sin(azimuth));
        float limit = front > 0.0f ? frontLimit + (sideLimit - frontLimit) * (1.0f - front)
                                   : sideLimit + (backLimit - sideLimit) * (-front);
        limit = std::clamp(limit, 0.05f, 1.0f);
        (void)side;
        const float polar = kPi * limit * row / (rows - 1);
        const float lower = std::max(0.0f, -std::cos(polar));
        const float jaw = 1.0f - 0.28f * lower * lower;
        const float sx = std::sin(polar) * std::sin(azimuth), sz = std::sin(polar) * std::cos(azimuth);
        // Thicker on the crown, thin at the hairline.
        const float t = thickness * (1.0f - 0.6f * row / (rows - 1));
        GeoVertex g;
        g.position.Set(c.x + (r.x * jaw + t) * sx, c.y + (r.y + t) * std::cos(polar),
                       c.z + (r.z * jaw + t) * sz - 0.1f * lower);
        g.outward.Set(sx, std::cos(polar), sz);
        g.u = static_cast<float>(column) / columns;
        g.v = static_cast<float>(row) / (rows - 1);
        g.weights = {{headBone, 1.0f}};
        return g;
    });
}

BodyMeshBuilder::BodyMeshBuilder(int boneCount)
    : variant_(boneCount >= kMaxSkinBones ? BodyVariant::Athlete : BodyVariant::Referee)
{
}

BodyMeshBuilder::BodyMeshBuilder(BodyVariant variant) : variant_(variant) {}

SkinnedModelData BodyMeshBuilder::Build() const
{
    const BodyShape shape = MakeBodyShape(variant_);
    const bool referee = variant_ == BodyVariant::Referee;
    SkinnedModelData data;
    data.boneCount = static_cast<uint8_t>(referee ? kSkeletonBoneCount : kMaxSkinBones);
    for (int i = 0; i + 1 < data.boneCount; ++i) {
        const BoneOffset& offset = g_AthleteBoneOffsets[i];
        data.boneOffsets[i].Set(offset.x, offset.y, offset.z);
    }
    if (referee) {
        // One skin cut where the clothes end: the regions share their rings and their normals.
        GeoMesh shirt, shorts, skin, shoes, face, hair;
        AthleteSkinBuilder::Clothes clothes;
        clothes.shirt = &shirt, clothes.shorts = &shorts, clothes.skin = &skin, clothes.shoes = &shoes;
        clothes.waist = 0.5f * AthleteBindPosition(1).y;  // half way up from the hips to the lower spine
        clothes.sleeveReach = clothes.hemReach = kClothReach;
        clothes.sleeveRoom = 0.08f, clothes.shortsRoom = 0.1f, clothes.shoeRoom = 0.05f;
        AthleteSkinBuilder(shape).Build(clothes);
        GeoMesh::ComputeNormals({&shirt, &shorts, &skin, &shoes});
        AddHead(face, shape, false);
        AddHairCap(hair, shape, 0.12f, 0.32f, 0.6f, 0.42f);
        data.submeshes = {Finish(shirt, "Sref", true), Finish(shorts, "Bref", true), Finish(skin, "Skref", true),
                          Finish(shoes, "Pref", true), Finish(face, "Fref"),         Finish(hair, "Href")};
        return data;
    }
    GeoMesh trunk, head, limbs;
    AthleteSkinBuilder(shape).Build(trunk, limbs);
    AddBreast(trunk, shape, true);
    AddBreast(trunk, shape, false);
    const bool special = variant_ != BodyVariant::Athlete;
    const char* mainName = variant_ == BodyVariant::Tavro ? "Tmain" : "main";
    // Trunk and limbs meet along the hips and the armholes: their normals are shared there.
    if (special) {
        // The head takes its face from the trunk's texture: one submesh with the trunk.
        AddHead(trunk, shape, true);
        GeoMesh::ComputeNormals({&trunk, &limbs});
        data.submeshes = {Finish(trunk, mainName, true), Finish(limbs, "body", true)};
    } else {
        AddHead(head, shape, false);
        GeoMesh::ComputeNormals({&trunk, &limbs});
        data.submeshes = {Finish(trunk, mainName, true), Finish(head, "face"), Finish(limbs, "body", true)};
    }
    return data;
}
