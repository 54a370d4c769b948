#include "tools/mkdata/BodyMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "tools/mkdata/AthleteSkinBuilder.h"
#include "tools/mkdata/SkinWeights.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kLimbSides = 10;
constexpr int kTrunkSides = 20;

Vec3 V(const BoneOffset& b) { return Vec3{b.x, b.y, b.z}; }

Vec3 BoneToBody(int bone, float x, float y, float z) { return V(FromBoneFrame(bone, {x, y, z})); }

Vec3 BoneDirection(int bone, float x, float y, float z)
{
    const BoneFrame& f = g_AthleteRestFrames[bone];
    return Vec3{x * f.x.x + y * f.y.x + z * f.z.x, x * f.x.y + y * f.y.y + z * f.z.y,
                x * f.x.z + y * f.y.z + z * f.z.z};
}

int AxisChild(int bone)
{
    switch (bone) {
    case 2: case 3: case 5: case 6: case 12: case 13: case 15: case 16: return bone + 1;
    case 10: return 11;
    default: return -1;
    }
}

float BoneLength(int bone)
{
    const int child = AxisChild(bone);
    if (child < 0) return 1e6f;
    const BoneOffset& o = g_AthleteBoneOffsets[child - 1];
    return std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
}

// A limb's tube: rings along its x axis, weighted to the parent near its start and to
// the child near its end.
void AddLimb(GeoMesh& mesh, const LimbShape& s)
{
    const int rows = s.end - s.start > 2.5f ? 9 : 6;
    const int parent = g_AthleteBoneParents[s.bone];
    const int child = AxisChild(s.bone);
    const float length = BoneLength(s.bone);
    auto ring = [&](float t) {
        const float k = (t - s.start) / (s.end - s.start);
        const float bulge = s.bulge * std::sin(kPi * k);
        return std::array<float, 3>{s.radiusStart + k * (s.radiusEnd - s.radiusStart) + bulge,
                                    s.depthStart + k * (s.depthEnd - s.depthStart) + bulge,
                                    s.offsetStart + k * (s.offsetEnd - s.offsetStart)};
    };
    auto weights = [&](float t) {
        std::vector<GeoWeight> w;
        const float fromParent = 0.5f * (1.0f - Smooth((t + 0.35f) / 0.7f));
        const float toChild = child >= 0 ? 0.5f * Smooth((t - (length - 0.35f)) / 0.7f) : 0.0f;
        w.push_back({s.bone, 1.0f - fromParent - toChild});
        if (fromParent > 0.001f && parent >= 0) w.push_back({parent, fromParent});
        if (toChild > 0.001f) w.push_back({child, toChild});
        return w;
    };
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.AddGrid(rows, kLimbSides, true, [&](int row, int column) {
        const float t = s.start + (s.end - s.start) * row / (rows - 1);
        const float phi = 2.0f * kPi * column / kLimbSides;
        const auto r = ring(t);
        GeoVertex g;
        g.position = BoneToBody(s.bone, t, r[2] + r[1] * std::cos(phi), r[0] * std::sin(phi));
        g.outward = BoneDirection(s.bone, 0.0f, std::cos(phi), std::sin(phi));
        g.u = static_cast<float>(column) / kLimbSides;
        g.v = static_cast<float>(row) / (rows - 1);
        g.weights = weights(t);
        return g;
    });
    // Round ends: a centre a little beyond each end ring.
    for (int end = 0; end < 2; ++end) {
        const float t = end == 0 ? s.start : s.end;
        const auto r = ring(t);
        GeoVertex centre;
        const float beyond = (end == 0 ? -1.0f : 1.0f) * 0.5f * std::min(r[0], r[1]);
        centre.position = BoneToBody(s.bone, t + beyond, r[2], 0.0f);
        centre.outward = BoneDirection(s.bone, end == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
        centre.u = 0.5f;
        centre.v = static_cast<float>(end);
        centre.weights = weights(t);
        mesh.AddFan(centre, first + (end == 0 ? 0 : (rows - 1) * (kLimbSides + 1)), kLimbSides + 1, false);
    }
}

// The trunk between two heights (the referee's shirt and shorts meet at a seam).
void AddTrunk(GeoMesh& mesh, const BodyShape& shape, float bottom, float top, bool capBottom, bool capTop)
{
    std::vector<float> heights;
    heights.push_back(bottom);
    for (const TrunkRing& ring : shape.trunk)
        if (ring.y > bottom + 0.05f && ring.y < top - 0.05f) {
            const float previous = heights.back();
            heights.push_back(0.5f * (previous + ring.y));
            heights.push_back(ring.y);
        }
    heights.push_back(0.5f * (heights.back() + top));
    heights.push_back(top);
    const int rows = static_cast<int>(heights.size());
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.AddGrid(rows, kTrunkSides, true, [&](int row, int column) {
        const float y = heights[row];
        const TrunkRing ring = shape.TrunkAt(y);
        const float phi = 2.0f * kPi * (static_cast<float>(column) / kTrunkSides - 0.5f);  // 0 the front
        GeoVertex g;
        g.position.Set(ring.halfWidth * std::sin(phi), y, ring.centreZ + ring.halfDepth * std::cos(phi));
        g.outward.Set(std::sin(phi) / ring.halfWidth, 0.0f, std::cos(phi) / ring.halfDepth);
        g.u = static_cast<float>(column) / kTrunkSides;
        shape.TrunkUv(g.position, g.u, g.v);
        g.u = static_cast<float>(column) / kTrunkSides;  // exact at the seam
        g.weights = TrunkWeights(shape, g.position);
        return g;
    });
    for (int end = 0; end < 2; ++end) {
        if ((end == 0 && !capBottom) || (end == 1 && !capTop)) continue;
        const float y = end == 0 ? bottom - 0.15f : top + 0.1f;
        const TrunkRing ring = shape.TrunkAt(y);
        GeoVertex centre;
        centre.position.Set(0.0f, y, ring.centreZ);
        centre.outward.Set(0.0f, end == 0 ? -1.0f : 1.0f, 0.0f);
        shape.TrunkUv(centre.position, centre.u, centre.v);
        centre.u = 0.5f;
        centre.weights = TrunkWeights(shape, centre.position);
        mesh.AddFan(centre, first + (end == 0 ? 0 : (rows - 1) * (kTrunkSides + 1)), kTrunkSides + 1, false);
    }
}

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
    const float bottom = shape.trunk.front().y, top = shape.trunk.back().y;
    if (referee) {
        constexpr float kWaist = 0.25f;
        GeoMesh shirt, shorts, skin, shoes, face, hair;
        AddTrunk(shirt, shape, kWaist, top, false, true);
        AddTrunk(shorts, shape, bottom, kWaist, true, false);
        for (const LimbShape& limb : shape.limbs) {
            if (limb.bone == 12 || limb.bone == 15) {
                LimbShape sleeve = limb;  // short sleeves, a little loose
                sleeve.radiusStart += 0.08f, sleeve.depthStart += 0.08f;
                sleeve.radiusEnd += 0.08f, sleeve.depthEnd += 0.08f;
                sleeve.end = 1.6f;
                AddLimb(shirt, sleeve);
                LimbShape arm = limb;
                arm.start = 1.4f;
                AddLimb(skin, arm);
            } else if (limb.bone == 2 || limb.bone == 5) {
                LimbShape leg = limb;
                leg.end = 3.3f;
                leg.radiusEnd += 0.1f, leg.depthEnd += 0.1f;
                AddLimb(shorts, leg);
                LimbShape knee = limb;
                knee.start = 3.0f;
                AddLimb(skin, knee);
            } else if (limb.bone == 4 || limb.bone == 7) {
                LimbShape shoe = limb;
                shoe.radiusStart += 0.05f, shoe.radiusEnd += 0.05f, shoe.depthStart += 0.05f;
                AddLimb(shoes, shoe);
            } else {
                AddLimb(skin, limb);
            }
        }
        AddHead(face, shape, false);
        AddHairCap(hair, shape, 0.12f, 0.32f, 0.6f, 0.42f);
        data.submeshes = {Finish(shirt, "Sref"), Finish(shorts, "Bref"), Finish(skin, "Skref"),
                          Finish(shoes, "Pref"), Finish(face, "Fref"),   Finish(hair, "Href")};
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
