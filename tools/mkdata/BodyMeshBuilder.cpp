#include "tools/mkdata/BodyMeshBuilder.h"

#include "graphics/animation/AthleteSkeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSides = 6;

struct Weight {
    int bone;
    float weight;
};

// One segment: a tube from a to b along a bone, radii at both ends, and the bones its
// end rings share weight with.
struct Segment {
    int bone;
    BoneOffset a, b;
    float radiusA, radiusB;
    int rings;
    int startBone;  // shares the first ring with this bone (-1 none)
    int submesh;
    float depthScale;  // the tube's front-to-back size relative to its width
    float bulge = 0;   // added to the radius towards the middle (the head)
};

BoneOffset At(int bone, float dx = 0, float dy = 0, float dz = 0)
{
    BoneOffset p = AthleteBindPosition(bone);
    return {p.x + dx, p.y + dy, p.z + dz};
}

void Normalise(float& x, float& y, float& z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 0) {
        x /= length;
        y /= length;
        z /= length;
    }
}

class Mesher {
public:
    explicit Mesher(SkinnedModelData& data) : data_(data) {}

    void AddSegment(const Segment& s, const std::vector<Weight>* topWeights = nullptr)
    {
        SkinnedSubmesh& mesh = data_.submeshes[s.submesh];
        // Axis and two directions across it.
        float ax = s.b.x - s.a.x, ay = s.b.y - s.a.y, az = s.b.z - s.a.z;
        Normalise(ax, ay, az);
        float sx = 1, sy = 0, sz = 0;  // across, to the left
        if (std::fabs(ax) > 0.9f) {
            sx = 0;
            sy = 1;
        }
        // forward = axis x across, across = forward x axis (both unit)
        float fx = ay * sz - az * sy, fy = az * sx - ax * sz, fz = ax * sy - ay * sx;
        Normalise(fx, fy, fz);
        sx = fy * az - fz * ay;
        sy = fz * ax - fx * az;
        sz = fx * ay - fy * ax;
        Normalise(sx, sy, sz);

        const int first = mesh.vertexCount;
        for (int ring = 0; ring < s.rings; ++ring) {
            const float t = static_cast<float>(ring) / (s.rings - 1);
            const float radius = s.radiusA + (s.radiusB - s.radiusA) * t + s.bulge * std::sin(kPi * t);
            const float cx = s.a.x + (s.b.x - s.a.x) * t, cy = s.a.y + (s.b.y - s.a.y) * t,
                        cz = s.a.z + (s.b.z - s.a.z) * t;
            std::vector<Weight> weights;
            if (ring == 0 && s.startBone >= 0)
                weights = {{s.bone, 0.6f}, {s.startBone, 0.4f}};
            else if (ring == s.rings - 1 && topWeights)
                weights = *topWeights;
            else
                weights = {{s.bone, 1.0f}};
            for (int side = 0; side <= kSides; ++side) {
                const float angle = 2 * kPi * side / kSides;
                const float c = std::cos(angle), d = std::sin(angle);
                float nx = c * sx + d * fx, ny = c * sy + d * fy, nz = c * sz + d * fz;
                const float px = cx + radius * (c * sx + d * s.depthScale * fx);
                const float py = cy + radius * (c * sy + d * s.depthScale * fy);
                const float pz = cz + radius * (c * sz + d * s.depthScale * fz);
                Normalise(nx, ny, nz);
                std::vector<Weight> vertexWeights = weights;
                if (ring == s.rings - 1 && topWeights && vertexWeights.size() == 4) {
                    // Near the shoulders, the side of the chest follows its arm more.
                    vertexWeights[2].weight += 0.1f * std::max(c, 0.0f);
                    vertexWeights[3].weight += 0.1f * std::max(-c, 0.0f);
                }
                AddVertex(mesh, px, py, pz, nx, ny, nz, static_cast<float>(side) / kSides, t, vertexWeights);
            }
        }
        for (int ring = 0; ring + 1 < s.rings; ++ring)
            for (int side = 0; side < kSides; ++side) {
                const int v0 = first + ring * (kSides + 1) + side;
                const int v1 = v0 + 1, v2 = v0 + kSides + 1, v3 = v2 + 1;
                AddTriangle(mesh, v0, v1, v2);
                AddTriangle(mesh, v1, v3, v2);
            }
        // Caps at both ends.
        for (int end = 0; end < 2; ++end) {
            const BoneOffset& p = end == 0 ? s.a : s.b;
            const float sign = end == 0 ? -1.0f : 1.0f;
            const int ring = end == 0 ? 0 : s.rings - 1;
            std::vector<Weight> weights = {{s.bone, 1.0f}};
            if (end == 0 && s.startBone >= 0) weights = {{s.bone, 0.6f}, {s.startBone, 0.4f}};
            const int centre = mesh.vertexCount;
            AddVertex(mesh, p.x, p.y, p.z, sign * ax, sign * ay, sign * az, 0.5f, end, weights);
            for (int side = 0; side < kSides; ++side) {
                const int v0 = first + ring * (kSides + 1) + side;
                if (end == 0)
                    AddTriangle(mesh, centre, v0 + 1, v0);
                else
                    AddTriangle(mesh, centre, v0, v0 + 1);
            }
        }
    }

private:
    void AddVertex(SkinnedSubmesh& mesh, float x, float y, float z, float nx, float ny, float nz, float u, float v,
                   const std::vector<Weight>& weights)
    {
        SkinnedVertex vertex = {};
        float sum = 0;
        for (const Weight& w : weights) sum += w.weight;
        for (size_t k = 0; k < 4; ++k) {
            SkinInfluence& influence = vertex.influences[k];
            const int bone = k < weights.size() ? weights[k].bone : weights[0].bone;
            // Each influence holds the vertex in its bone's rest frame.
            const BoneOffset local = ToBoneFrame(bone, {x, y, z});
            const BoneOffset normal = DirectionToBoneFrame(bone, {nx, ny, nz});
            influence.x = local.x;
            influence.y = local.y;
            influence.z = local.z;
            influence.bone = static_cast<float>(bone);
            influence.nx = normal.x;
            influence.ny = normal.y;
            influence.nz = normal.z;
            influence.weight = k < weights.size() ? weights[k].weight / sum : 0.0f;
        }
        vertex.u = u;
        vertex.v = v;
        mesh.vertices.push_back(vertex);
        ++mesh.vertexCount;
    }

    void AddTriangle(SkinnedSubmesh& mesh, int a, int b, int c)
    {
        mesh.indices.push_back(static_cast<uint16_t>(a));
        mesh.indices.push_back(static_cast<uint16_t>(b));
        mesh.indices.push_back(static_cast<uint16_t>(c));
        mesh.indexCount += 3;
    }

    SkinnedModelData& data_;
};

}  // namespace

BodyMeshBuilder::BodyMeshBuilder(int boneCount) : boneCount_(boneCount) {}

SkinnedModelData BodyMeshBuilder::Build() const
{
    SkinnedModelData data;
    data.boneCount = static_cast<uint8_t>(boneCount_);
    for (int i = 0; i < kMaxModelBones; ++i) {
        if (i < kMaxSkinBones - 1 && i < boneCount_) {
            const BoneOffset& offset = g_AthleteBoneOffsets[i];
            data.boneOffsets[i].Set(offset.x, offset.y, offset.z);
        }
    }
    data.submeshes.resize(2);
    const char* names[2] = {"main", "face"};
    for (int s = 0; s < 2; ++s) {
        SkinnedSubmesh& mesh = data.submeshes[s];
        mesh.colour[0] = mesh.colour[1] = mesh.colour[2] = mesh.colour[3] = 255;
        snprintf(mesh.textureName, sizeof mesh.textureName, "%s", names[s]);
    }

    Mesher mesher(data);
    // Legs: thigh, lower leg, foot, for the left (2) and the right (5) side.
    for (int side : {2, 5}) {
        mesher.AddSegment({side, At(side), At(side + 1), 0.85f, 0.55f, 3, 0, 0, 1.0f});
        mesher.AddSegment({side + 1, At(side + 1), At(side + 2), 0.55f, 0.35f, 3, side, 0, 1.0f});
        mesher.AddSegment({side + 2, At(side + 2), At(side + 2, 0, -0.4f, 1.9f), 0.35f, 0.3f, 2, side + 1, 0, 0.6f});
    }
    // Trunk: pelvis, lower and middle spine, upper chest (whose top follows neck and arms).
    mesher.AddSegment({0, At(0, 0, -0.9f), At(1), 1.55f, 1.35f, 2, -1, 0, 0.7f});
    mesher.AddSegment({1, At(1), At(8), 1.35f, 1.3f, 2, 0, 0, 0.65f});
    mesher.AddSegment({8, At(8), At(9), 1.3f, 1.5f, 2, 1, 0, 0.65f});
    const std::vector<Weight> shoulders = {{9, 0.6f}, {10, 0.2f}, {12, 0.1f}, {15, 0.1f}};
    mesher.AddSegment({9, At(9), At(10, 0, -0.3f), 1.5f, 1.6f, 3, 8, 0, 0.6f}, &shoulders);
    // Neck and head (the head is its own submesh).
    mesher.AddSegment({10, At(10, 0, -0.3f), At(11), 0.5f, 0.45f, 2, 9, 0, 1.0f});
    mesher.AddSegment({11, At(11, 0, -0.2f), At(11, 0, 2.3f), 0.5f, 0.35f, 5, 10, 1, 1.1f, 0.5f});
    // Arms: upper arm, forearm, hand for the left (12) and the right (15) side.
    for (int side : {12, 15}) {
        mesher.AddSegment({side, At(side), At(side + 1), 0.5f, 0.4f, 3, 9, 0, 1.0f});
        mesher.AddSegment({side + 1, At(side + 1), At(side + 2), 0.4f, 0.3f, 3, side, 0, 1.0f});
        mesher.AddSegment({side + 2, At(side + 2), At(side + 2, 0, -1.7f), 0.3f, 0.2f, 2, side + 1, 0, 0.5f});
    }
    if (boneCount_ >= kMaxSkinBones) {
        // Breasts: short bumps on the front of the chest, on bones 18 (left) and 19.
        for (int bone : {18, 19}) {
            const float x = bone == 18 ? 0.75f : -0.75f;
            mesher.AddSegment({bone, At(9, x, 1.0f, 0.3f), At(9, x, 1.0f, 1.25f), 0.55f, 0.3f, 2, 9, 0, 1.0f});
        }
    }
    return data;
}
