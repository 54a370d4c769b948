// The installed athlete body as one skin: every joint's vertices follow both of its
// bones, the surface runs unbroken from the trunk through each limb, bending a joint a
// quarter turn opens no gap, and each hand has a thumb beside its fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/display/RenderSwitches.h"

namespace {

Quaternion Turn(float x, float y, float z, float degrees)
{
    const float half = degrees * 3.14159265f / 360.0f;
    Quaternion q;
    q.x = x * std::sin(half);
    q.y = y * std::sin(half);
    q.z = z * std::sin(half);
    q.w = std::cos(half);
    return q;
}

// Every vertex of the model in one list: its bind position, its weights and where it
// sits in its submesh; triangles index the list.
struct Skin {
    struct Vertex {
        Vec3 bind;
        int bones[4];
        float weights[4];
        int count;
        int submesh, index;
    };
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> place;  // vertices at one bind position share a place number

    int Heaviest(int v) const { return vertices[v].bones[0]; }
    float WeightOf(int v, int bone) const
    {
        for (int k = 0; k < vertices[v].count; ++k)
            if (vertices[v].bones[k] == bone) return vertices[v].weights[k];
        return 0.0f;
    }
};

class AthleteSkin : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_UseVertexBuffers = false;
        g_TextureManager.folderCount = 0;
        FILE* file = OpenFile((std::string(DNV_TEST_DATA) + "/Models/Woman/Body.qhr").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(body_.Read(file, 4, false));
        fclose(file);
        ASSERT_EQ(body_.boneCount, kMaxSkinBones);
        body_.MakeCpuTarget(target_);
        // The bind pose: each bone at its joint in its rest frame.
        for (int bone = 0; bone < kMaxSkinBones; ++bone) {
            Matrix4 m = RestFrameMatrix(bone);
            const BoneOffset at = AthleteBindPosition(bone);
            m.SetTranslation(Vec3{at.x, at.y, at.z});
            bindPalette_.push_back(m);
        }
        ReadSkin();
    }

    void ReadSkin()
    {
        std::vector<Vec3> bind = Pose(bindPalette_);
        std::map<std::tuple<long, long, long>, int> places;
        for (size_t s = 0, n = 0; s < body_.submeshes.size(); ++s) {
            const SkinnedSubmesh& mesh = body_.submeshes[s];
            const int first = static_cast<int>(skin_.vertices.size());
            for (size_t v = 0; v < mesh.vertices.size(); ++v, ++n) {
                Skin::Vertex out{};
                out.bind = bind[n];
                out.count = mesh.influenceData[v * 5 + 4];
                for (int k = 0; k < 4; ++k) {
                    out.bones[k] = mesh.influenceData[v * 5 + k];
                    out.weights[k] = mesh.vertices[v].influences[k].weight;
                }
                out.submesh = static_cast<int>(s);
                out.index = static_cast<int>(v);
                skin_.vertices.push_back(out);
                const auto key = std::make_tuple(std::lround(bind[n].x * 500), std::lround(bind[n].y * 500),
                                                 std::lround(bind[n].z * 500));
                skin_.place.push_back(places.emplace(key, static_cast<int>(places.size())).first->second);
            }
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
                skin_.triangles.push_back(
                    {first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]});
        }
    }

    // The skinned positions of every vertex, in the order of the list.
    std::vector<Vec3> Pose(const std::vector<Matrix4>& palette)
    {
        body_.SkinOnCpu(target_, palette.data(), static_cast<int>(palette.size()));
        std::vector<Vec3> out;
        for (const ModelSubmesh& mesh : target_.submeshes)
            for (const ModelVertex& v : mesh.vertices) out.push_back(Vec3{v.x, v.y, v.z});
        return out;
    }

    // The palette of a pose given as turns in the body frame (the breasts ride the chest).
    std::vector<Matrix4> Palette(const std::map<int, Quaternion>& turns)
    {
        std::vector<Matrix4> palette(kMaxSkinBones);
        auto local = [&](int bone) {
            const auto it = turns.find(bone);
            Matrix4 m;
            m.FromQuaternion(BoneRotationFromBodyFrame(bone, it == turns.end() ? IdentityTurn() : it->second));
            return m;
        };
        palette[0] = local(0);
        for (int bone = 1; bone < kSkeletonBoneCount; ++bone) {
            Matrix4 m = local(bone);
            m.SetTranslation(body_.boneOffsets[bone - 1]);
            palette[bone].Multiply(palette[g_AthleteBoneParents[bone]], m);
        }
        palette[18] = palette[9];
        palette[19] = palette[9];
        return palette;
    }

    // Connected parts of the surface, vertices at one place joined.
    std::vector<int> Components(const std::function<bool(int vertex)>& include) const
    {
        std::vector<int> parent(skin_.vertices.size() + skin_.place.size());
        std::iota(parent.begin(), parent.end(), 0);
        std::function<int(int)> find = [&](int a) { return parent[a] == a ? a : parent[a] = find(parent[a]); };
        auto join = [&](int a, int b) { parent[find(a)] = find(b); };
        const int places = static_cast<int>(skin_.vertices.size());
        for (size_t v = 0; v < skin_.vertices.size(); ++v) join(static_cast<int>(v), places + skin_.place[v]);
        for (const auto& t : skin_.triangles) {
            if (!include(t[0]) || !include(t[1]) || !include(t[2])) continue;
            join(t[0], t[1]);
            join(t[1], t[2]);
        }
        std::vector<int> out(skin_.vertices.size());
        for (size_t v = 0; v < out.size(); ++v) out[v] = find(static_cast<int>(v));
        return out;
    }

    SkinnedModel body_;
    Model target_;
    std::vector<Matrix4> bindPalette_;
    Skin skin_;
};

struct Joint {
    const char* name;
    int parent, child;
    bool oneSurface;  // the head and the feet are parts of their own, sunk onto neck and leg
};

const Joint kJoints[] = {
    {"left hip", 0, 2, true},       {"right hip", 0, 5, true},       {"left knee", 2, 3, true},
    {"right knee", 5, 6, true},     {"left ankle", 3, 4, false},     {"right ankle", 6, 7, false},
    {"left shoulder", 9, 12, true}, {"right shoulder", 9, 15, true}, {"left elbow", 12, 13, true},
    {"right elbow", 15, 16, true},  {"left wrist", 13, 14, true},    {"right wrist", 16, 17, true},
    {"neck", 9, 10, true},          {"head", 10, 11, true},
};

TEST_F(AthleteSkin, TheBindPoseSkinsToTheBuiltShape)
{
    // Vertices the builder put at one place come back at one place: the list is read right.
    int shared = 0;
    std::map<int, int> seen;
    for (size_t v = 0; v < skin_.vertices.size(); ++v) shared += seen[skin_.place[v]]++ > 0;
    EXPECT_GT(shared, 200) << "the trunk's openings and the limbs' rings share vertices";
    float lowest = 1e9f, highest = -1e9f;
    for (const Skin::Vertex& v : skin_.vertices)
        lowest = std::min(lowest, v.bind.y), highest = std::max(highest, v.bind.y);
    EXPECT_NEAR(highest - lowest, 19.0f, 0.6f) << "soles to crown";
}

TEST_F(AthleteSkin, EveryJointIsWeightedAcrossBothBonesAndJoinsOneSurface)
{
    const std::vector<int> parts = Components([](int) { return true; });
    for (const Joint& joint : kJoints) {
        int blended = 0;
        std::vector<int> parentSide, childSide;
        for (size_t v = 0; v < skin_.vertices.size(); ++v) {
            const int i = static_cast<int>(v);
            const float p = skin_.WeightOf(i, joint.parent), c = skin_.WeightOf(i, joint.child);
            if (p >= 0.25f && c >= 0.25f) ++blended;
            if (p > 0.5f) parentSide.push_back(parts[v]);
            if (c > 0.5f) childSide.push_back(parts[v]);
        }
        EXPECT_GE(blended, 8) << joint.name << ": no ring follows both bones";
        if (!joint.oneSurface) continue;
        bool joined = false;
        for (int a : parentSide) joined |= std::find(childSide.begin(), childSide.end(), a) != childSide.end();
        EXPECT_TRUE(joined) << joint.name << ": the two bones' skins are separate pieces";
    }
}

TEST_F(AthleteSkin, AQuarterTurnAtAJointOpensNoGap)
{
    struct Bend {
        const char* name;
        int bone;
        Quaternion turn;
    };
    // Matrix4::FromQuaternion turns the other way round its axis from the right-hand rule.
    const Bend bends[] = {
        {"knee", 3, Turn(1, 0, 0, -90)},          {"thigh forward", 2, Turn(1, 0, 0, 90)},
        {"thigh sideways", 5, Turn(0, 0, 1, 60)}, {"elbow", 13, Turn(1, 0, 0, 90)},
        {"arm raised", 12, Turn(0, 0, 1, -90)},   {"arm forward", 15, Turn(1, 0, 0, 90)},
        {"wrist", 14, Turn(1, 0, 0, 90)},         {"foot", 4, Turn(1, 0, 0, -40)},
        {"head", 11, Turn(0, 1, 0, 70)},
    };
    const std::vector<Vec3> rest = Pose(bindPalette_);
    for (const Bend& bend : bends) {
        const std::vector<Vec3> posed = Pose(Palette({{bend.bone, bend.turn}}));
        // Vertices at one place stay at one place: trunk and limbs, ring and ring.
        std::map<int, Vec3> first;
        float split = 0.0f;
        for (size_t v = 0; v < posed.size(); ++v) {
            const auto [it, added] = first.emplace(skin_.place[v], posed[v]);
            if (!added) {
                Vec3 d;
                d.Sub(posed[v], it->second);
                split = std::max(split, d.Length());
            }
        }
        EXPECT_LT(split, 0.01f) << bend.name;
        // Nor does any triangle tear open: no edge grows past a few times its length.
        float worst = 0.0f;
        for (const auto& t : skin_.triangles)
            for (int e = 0; e < 3; ++e) {
                const int a = t[e], b = t[(e + 1) % 3];
                Vec3 before, after;
                before.Sub(rest[a], rest[b]);
                after.Sub(posed[a], posed[b]);
                worst = std::max(worst, after.Length() - 3.0f * before.Length());
            }
        EXPECT_LT(worst, 0.5f) << bend.name;
    }
}

TEST_F(AthleteSkin, EachHandHasAThumbBesideItsFingers)
{
    for (int hand : {14, 17}) {
        auto onHand = [&](int v) { return skin_.Heaviest(v) == hand; };
        const std::vector<int> parts = Components(onHand);
        // The hand's vertices by piece, with their reach along the hand and forward.
        std::map<int, std::pair<float, float>> reach;  // piece: farthest x, mean y (hand frame)
        std::map<int, int> counts;
        for (size_t v = 0; v < skin_.vertices.size(); ++v) {
            if (!onHand(static_cast<int>(v))) continue;
            const Skin::Vertex& vertex = skin_.vertices[v];
            const SkinInfluence& own = body_.submeshes[vertex.submesh].vertices[vertex.index].influences[0];
            auto& r = reach.emplace(parts[v], std::make_pair(-1e9f, 0.0f)).first->second;
            r.first = std::max(r.first, own.x);
            r.second += own.y;
            ++counts[parts[v]];
        }
        ASSERT_GE(reach.size(), 2u) << hand << ": a mitten";
        // The thumb: the piece nearest the palm's front edge. The fingers: the rest.
        int thumb = -1;
        float front = -1e9f, fingerTips = 0.0f;
        for (const auto& [piece, r] : reach) {
            const float meanY = r.second / counts[piece];
            if (meanY > front) front = meanY, thumb = piece;
        }
        for (const auto& [piece, r] : reach)
            if (piece != thumb) fingerTips = std::max(fingerTips, r.first);
        const float handLength = std::fabs(AthleteBoneTip(hand).y - AthleteBindPosition(hand).y);
        EXPECT_GT(fingerTips, 0.9f * handLength) << "the fingers reach the hand's tip";
        EXPECT_LT(reach[thumb].first, 0.8f * fingerTips) << "the thumb is shorter than the fingers";
        EXPECT_GT(front, 0.3f) << "the thumb sits on the front edge of the palm";
        EXPECT_GT(counts[thumb], 20) << "the thumb is more than a stray triangle";
    }
}

}  // namespace
