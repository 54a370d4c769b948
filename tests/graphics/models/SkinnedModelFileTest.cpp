/*
 * Tests skinned model files from their bytes to posed vertices, and the skeleton tables behind the
 * bodies. The format tests build a one-triangle model in memory, encode it with
 * SkinnedModelFile::Write and load the bytes through SkinnedModel::Read, so writer and reader are
 * checked against each other. From there they look at sorted influences, at the byte layout, at
 * refused input or at the vertices that SkinOnCpu blends from a palette. Other tests read
 * generated assets below DNV_TEST_DATA. Loading depends on global settings for vertex buffers and
 * texture folders, which are set before a model is read.
 */
#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/ModelFile.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/models/SkinnedModelFile.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/display/RenderSwitches.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

// One submesh of one triangle whose vertex 0 carries the given influences.
SkinnedModelData OneTriangle(int boneCount, const float bones[4], const float weights[4])
{
    SkinnedModelData data;
    data.boneCount = static_cast<uint8_t>(boneCount);
    // Offset i is (i, 0.5, -i), so a value read back shows which slot it came from: an x of 16
    // means offset 16.
    for (int i = 0; i < kMaxModelBones; ++i) data.boneOffsets[i].Set(float(i), 0.5f, -float(i));
    data.submeshes.resize(1);
    SkinnedSubmesh& mesh = data.submeshes[0];
    mesh.vertexCount = 3;
    mesh.indexCount = 3;
    mesh.vertices.resize(3);
    // Influence k of vertex v sits at (v, k, 1) with its normal along +y, so a test can tell the
    // slots apart by position. Vertex 0 takes the caller's bones and weights. Vertices 1 and 2
    // follow bone 0 alone, since (k == 0) gives weight 1 to the first slot and 0 to the rest.
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 4; ++k) {
            SkinInfluence& influence = mesh.vertices[v].influences[k];
            influence = {float(v), float(k), 1.0f, v == 0 ? bones[k] : 0.0f, 0, 1, 0, v == 0 ? weights[k] : (k == 0)};
        }
    mesh.indices = {0, 1, 2};
    strcpy(mesh.textureName, "Skin");
    // Differs from the texture name only in case; the prepared model must still take the two as
    // equal and leave the alpha name empty.
    strcpy(mesh.alphaTextureName, "skin");
    return data;
}

std::vector<uint8_t> Encode(const SkinnedModelData& data, bool fixedSkeleton)
{
    ByteWriter writer;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(SkinnedModelFile::Write(writer, fixedSkeleton, data));
    return writer.bytes;
}

bool ReadSkinned(SkinnedModel& model, const std::vector<uint8_t>& bytes, int limit, bool fixedSkeleton)
{
    // These tests create no GL context, so vertex buffers are off, and with no texture folders
    // listed a texture name has nowhere to be searched for.
    g_UseVertexBuffers = false;
    g_TextureManager.folderCount = 0;
    // Zero bytes become a null file, since fmemopen may refuse a buffer of size 0. The model has
    // to turn the null file down like other short input.
    if (bytes.empty()) return model.Read(nullptr, limit, fixedSkeleton);
    // fmemopen takes a non-const pointer, but mode "rb" only reads, so the cast does not lead to
    // writes into the caller's bytes.
    FILE* file = fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
    const bool ok = model.Read(file, limit, fixedSkeleton);
    fclose(file);
    return ok;
}

const float kBones[4] = {3, 1, 7, 2};

}  // namespace

TEST(SkinnedModelFile, PreparingSortsLimitsAndNormalisesInfluences)
{
    struct Case {
        float weights[4];
        int limit;
        int count;
        uint8_t bones[2];  // the heaviest two after sorting
        float kept[2];
    };
    // In the first row bones 3, 1, 7, 2 weigh 0.2, 0.5, 0.1, 0.2. Sorted, bone 1 leads and bone 3
    // comes before bone 2, as equal weights keep their file order. Limit 2 keeps 0.5 and 0.2, and
    // dividing by their sum 0.7 gives about 0.714 and 0.286. The last row has no weight to divide
    // by, so the first bone gets the full weight of 1.
    const Case cases[] = {
        {{0.2f, 0.5f, 0.1f, 0.2f}, 2, 2, {1, 3}, {0.5f / 0.7f, 0.2f / 0.7f}},
        {{0.2f, 0.5f, 0.1f, 0.2f}, 4, 4, {1, 3}, {0.5f, 0.2f}},
        {{0.2f, 0.5f, 0.1f, 0.2f}, 1, 1, {1, 3}, {1.0f, 0.0f}},
        {{0.0f, 0.0f, 3.0f, 0.0f}, 4, 1, {7, 3}, {1.0f, 0.0f}},
        {{0.3f, 0.0f, 0.3f, 0.0f}, 4, 2, {3, 7}, {0.5f, 0.5f}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, 4, 1, {3, 1}, {1.0f, 0.0f}},  // no weight at all
    };
    for (const Case& c : cases) {
        SkinnedModel model;
        ASSERT_TRUE(ReadSkinned(model, Encode(OneTriangle(8, kBones, c.weights), false), c.limit, false));
        const SkinnedSubmesh& mesh = model.submeshes[0];
        const SkinInfluence* influences = mesh.vertices[0].influences;
        // influenceData holds five bytes per vertex: the bones in sorted order, then in byte 4 the
        // number of influences that count.
        EXPECT_EQ(mesh.influenceData[4], c.count) << c.weights[0] << " limit " << c.limit;
        EXPECT_EQ(mesh.influenceData[0], c.bones[0]);
        EXPECT_NEAR(influences[0].weight, c.kept[0], 1e-5f);
        EXPECT_NEAR(influences[1].weight, c.kept[1], 1e-5f);
        // Preparing rewrites the bone of an influence as a row number, four rows to a matrix: bone
        // 1 becomes 4 and bone 7 becomes 28. influenceData keeps the plain bone number.
        EXPECT_FLOAT_EQ(influences[0].bone, 4.0f * c.bones[0]);  // the first of its program rows
        if (c.count >= 2) {
            EXPECT_EQ(mesh.influenceData[1], c.bones[1]);
        }
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += influences[k].weight;
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
        EXPECT_EQ(model.maxInfluences, c.count);  // the other vertices have one
    }
    // The limit-2 case: the dropped 0.2 keeps its place but no weight.
    SkinnedModel model;
    const float weights[4] = {0.2f, 0.5f, 0.1f, 0.2f};
    ASSERT_TRUE(ReadSkinned(model, Encode(OneTriangle(8, kBones, weights), false), 2, false));
    EXPECT_FLOAT_EQ(model.submeshes[0].vertices[0].influences[2].weight, 0.0f);
    EXPECT_STREQ(model.submeshes[0].alphaTextureName, "");  // equal to the texture name
}

TEST(SkinnedModelFile, FixedSkeletonFilesHaveNoBoneCountAndSeventeenOffsets)
{
    const float weights[4] = {1, 0, 0, 0};
    const SkinnedModelData data = OneTriangle(18, kBones, weights);
    const std::vector<uint8_t> qpl = Encode(data, true);
    const std::vector<uint8_t> qhr = Encode(data, false);
    // One byte for the submesh count, two 16-bit counts, three vertices of 136 bytes, three 16-bit
    // indices, 164 bytes that close the submesh and 17 offsets of 12 bytes: 787 in total.
    EXPECT_EQ(qpl.size(), 1u + 4 + 3 * 136 + 3 * 2 + 164 + 17 * 12);
    // The other form adds a leading byte for the bone count and one more offset, 13 bytes, which
    // makes 800.
    EXPECT_EQ(qhr.size(), qpl.size() + 1 + 12);
    SkinnedModel model;
    ASSERT_TRUE(ReadSkinned(model, qpl, 4, true));
    EXPECT_EQ(model.boneCount, 18);
    EXPECT_FLOAT_EQ(model.boneOffsets[16].x, 16.0f);
    EXPECT_FLOAT_EQ(model.boneOffsets[17].x, 0.0f);  // not in the file
    ASSERT_TRUE(ReadSkinned(model, qhr, 4, false));
    EXPECT_EQ(model.boneCount, 18);
    EXPECT_FLOAT_EQ(model.boneOffsets[17].x, 17.0f);
    EXPECT_EQ(model.submeshes[0].vertices[1].influences[1].x, 1.0f);
    EXPECT_EQ(model.submeshes[0].vertices[2].u, 0.0f);
    SkinnedModelData twenty = OneTriangle(20, kBones, weights);
    ByteWriter writer;
    EXPECT_FALSE(SkinnedModelFile::Write(writer, true, twenty));  // a fixed skeleton has 18 bones
}

TEST(SkinnedModelFile, RejectsBadBonesCountsAndShortFiles)
{
    const float weights[4] = {0.4f, 0.3f, 0.2f, 0.1f};
    struct Case {
        const char* what;
        int boneCount;
        float badBone;
    };
    const Case cases[] = {
        {"bone past the model's bones", 8, 8.0f},
        {"negative bone", 8, -1.0f},
        {"bone between two numbers", 8, 1.5f},
        {"bone not a number", 8, std::nanf("")},
        {"more than 20 bones", 21, 0.0f},
        {"no bones", 0, 0.0f},
    };
    for (const Case& c : cases) {
        // The bad bone sits in slot 2 with weight 0.2. With a limit of 4 it would be kept, so it
        // cannot slip through as a dropped influence.
        const float bones[4] = {0, 1, c.badBone, 0};
        SkinnedModelData data = OneTriangle(c.boneCount, bones, weights);
        ByteWriter writer;
        SkinnedModelFile::Write(writer, false, data);
        if (writer.bytes.empty()) {  // the writer refuses the bone count: build the file by hand
            data.boneCount = 8;
            writer.bytes = Encode(data, false);
            // Byte 0 is the bone count. The file is encoded with a valid count of 8 and then
            // patched to 21 or 0, so the reader meets a count the writer would not produce.
            writer.bytes[0] = static_cast<uint8_t>(c.boneCount);
        }
        SkinnedModel model;
        EXPECT_FALSE(ReadSkinned(model, writer.bytes, 4, false)) << c.what;
        // A refused file must leave the model without submeshes, not half filled.
        EXPECT_EQ(model.submeshCount, 0) << c.what;
    }
    const float bones[4] = {0, 1, 2, 3};
    const std::vector<uint8_t> good = Encode(OneTriangle(8, bones, weights), false);
    SkinnedModel model;
    ASSERT_TRUE(ReadSkinned(model, good, 4, false));
    // The cuts fall before the first byte, after the bone count, after the submesh's counts (2 + 4
    // = 6 bytes), in the middle and one byte before the end. The same model is reused, so a good
    // read beforehand must not make a short one pass.
    for (size_t length : {size_t(0), size_t(1), size_t(6), good.size() / 2, good.size() - 1}) {
        EXPECT_FALSE(ReadSkinned(model, std::vector<uint8_t>(good.begin(), good.begin() + length), 4, false))
            << length;
    }
    std::vector<uint8_t> badIndex = good;
    // Skips the two leading counts, the submesh's two counts, the vertices and two 16-bit indices.
    // With three vertices the highest valid index is 2, so 3 is the first value out of range.
    badIndex[2 + 4 + 3 * 136 + 4] = 3;  // the third index
    EXPECT_FALSE(ReadSkinned(model, badIndex, 4, false));
    std::vector<uint8_t> badCount = good;
    badCount[2 + 2] = 4;  // four indices
    EXPECT_FALSE(ReadSkinned(model, badCount, 4, false));
}

TEST(SkinnedModelFile, ProcessorSkinningBlendsTheBonesOfEachVertex)
{
    const float bones[4] = {1, 2, 0, 0};
    const float weights[4] = {0.75f, 0.25f, 0, 0};
    SkinnedModel model;
    ASSERT_TRUE(ReadSkinned(model, Encode(OneTriangle(3, bones, weights), false), 4, false));
    Model target;
    // The target is a plain Model with the same submeshes and indices; SkinOnCpu later writes the
    // posed vertices into it.
    model.MakeCpuTarget(target);
    ASSERT_EQ(target.submeshCount, 1);
    ASSERT_EQ(target.submeshes[0].vertices.size(), 3u);
    EXPECT_EQ(target.submeshes[0].indices, model.submeshes[0].indices);
    EXPECT_STREQ(target.submeshes[0].textureName, "Skin");

    // Bone 1 turns a quarter about y and moves up 10; bone 2 moves along x by 4.
    Matrix4 palette[3];
    palette[0].SetIdentity();
    Quaternion quarter;
    quarter.x = 0;
    quarter.y = std::sqrt(0.5f);
    quarter.z = 0;
    quarter.w = std::sqrt(0.5f);
    palette[1].FromQuaternion(quarter);
    Vec3 up, along;
    up.Set(0, 10, 0);
    along.Set(4, 0, 0);
    palette[1].SetTranslation(up);
    // SetIdentity has to come before SetTranslation, as it would wipe the translation again.
    palette[2].SetIdentity();
    palette[2].SetTranslation(along);

    model.SkinOnCpu(target, palette, 2);  // too short a palette: nothing happens
    // Had the vertex been posed, y would be 0.75 * 10 + 0.25 * 1 = 7.75.
    EXPECT_EQ(target.submeshes[0].vertices[0].y, 0.0f);
    model.SkinOnCpu(target, palette, 3);
    // Vertex 0, influence 0 at (0, 0, 1) on bone 1 and influence 1 at (0, 1, 1) on bone 2.
    Vec3 turned;
    // Letting the matrix turn the point keeps the expected values free of which way round
    // FromQuaternion turns. Only x and z are used from the result; the 10 upwards is added by hand
    // below.
    palette[1].TransformPoint(turned, Vec3().Set(0, 0, 1));
    const ModelVertex& vertex = target.submeshes[0].vertices[0];
    EXPECT_NEAR(vertex.x, 0.75f * turned.x + 0.25f * 4.0f, 1e-5f);
    EXPECT_NEAR(vertex.y, 0.75f * 10.0f + 0.25f * 1.0f, 1e-5f);
    EXPECT_NEAR(vertex.z, 0.75f * turned.z + 0.25f * 1.0f, 1e-5f);
    EXPECT_NEAR(vertex.ny, 1.0f, 1e-5f);  // both normals point up; rotation about y keeps them
    EXPECT_EQ(vertex.u, 0.0f);
    // Vertex 1 follows bone 0 alone.
    EXPECT_FLOAT_EQ(target.submeshes[0].vertices[1].x, 1.0f);
}

TEST(SkinnedModelFile, GeneratedBodiesAndBallRead)
{
    const std::string data = DNV_TEST_DATA;
    struct Case {
        const char* path;
        bool fixedSkeleton;
        int bones;
        int submeshes;  // athletes: trunk, head, limbs; the referee: clothes, skin, shoes, face, hair
    };
    const Case cases[] = {{"/Models/Woman/Body.qhr", false, 20, 3}, {"/Models/Referee/Body.qpl", true, 18, 6}};
    for (const Case& c : cases) {
        FILE* file = OpenFile((data + c.path).c_str(), "rb");
        ASSERT_NE(file, nullptr) << c.path;
        SkinnedModel model;
        g_UseVertexBuffers = false;
        g_TextureManager.folderCount = 0;
        EXPECT_TRUE(model.Read(file, 4, c.fixedSkeleton)) << c.path;
        fclose(file);
        EXPECT_EQ(model.boneCount, c.bones);
        EXPECT_GE(model.maxInfluences, 3);
        EXPECT_EQ(model.submeshCount, c.submeshes);
        // Bone 0 has no offset, so the offset of bone k is stored at k - 1.
        for (int k = 1; k < c.bones; ++k) {
            EXPECT_FLOAT_EQ(model.boneOffsets[k - 1].x, g_AthleteBoneOffsets[k - 1].x);
            EXPECT_FLOAT_EQ(model.boneOffsets[k - 1].y, g_AthleteBoneOffsets[k - 1].y);
        }
        bool usesBreasts = false;
        // Looks at the heaviest bone of each vertex, the first of its five bytes. Bones 18 and 19
        // exist only in the 20-bone body, so the 18-bone one must not name them.
        for (const SkinnedSubmesh& mesh : model.submeshes)
            for (size_t v = 0; v < mesh.vertices.size(); ++v) usesBreasts |= mesh.influenceData[v * 5] >= 18;
        EXPECT_EQ(usesBreasts, c.bones == 20);
    }
    FILE* file = OpenFile((data + "/Ball/ball.qmd").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Model ball;
    EXPECT_TRUE(ball.Read(file, true));
    fclose(file);
    EXPECT_NEAR(ball.box.max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(ball.box.min.x, -1.0f, 1e-5f);
    EXPECT_STREQ(ball.submeshes[0].textureName, "panels");
    TextureImage texture;
    EXPECT_TRUE(texture.Read((data + "/Ball/Textures/panels.kqt").c_str()));
}

// The referee's shirt, shorts, skin and shoes are one surface cut by region: welded by
// position, every edge borders exactly two of their triangles (no crack opens where two
// regions meet), the clothes meet the skin and each other, and every vertex follows only
// the referee's own bones with weights summing to 1.
TEST(SkinnedModelFile, RefereeSkinIsClosedWhereItsClothesMeet)
{
    std::ifstream in(std::string(DNV_TEST_DATA) + "/Models/Referee/Body.qpl", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ByteReader reader(bytes.data(), bytes.size());
    // Reads the plain file data instead of a SkinnedModel, because preparing multiplies the bones
    // by 4 while the checks below need real bone numbers.
    SkinnedModelData model;
    ASSERT_TRUE(SkinnedModelFile::Read(reader, true, model));
    const char* const regions[] = {"Sref", "Bref", "Skref", "Pref"};
    std::map<std::array<long, 3>, std::vector<std::pair<Vec3, int>>> cells;  // welded points by 0.01 cell
    int pointCount = 0;
    // Returns the id of a known point closer than 0.001 (sum of the axis differences), or files
    // the point under a new id. The 27 cells around it are searched because near points can round
    // apart: x of 0.0049 falls in cell 0 and 0.0051 in cell 1.
    auto weld = [&](const Vec3& p) {
        const std::array<long, 3> c = {std::lround(p.x * 100), std::lround(p.y * 100), std::lround(p.z * 100)};
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz)
                    for (const auto& [q, id] : cells[{c[0] + dx, c[1] + dy, c[2] + dz}])
                        if (std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z) < 1e-3f) return id;
        cells[c].push_back({p, pointCount});
        return pointCount++;
    };
    std::map<std::pair<int, int>, std::vector<int>> edges;  // the regions of the triangles along each edge
    for (int region = 0; region < 4; ++region) {
        const SkinnedSubmesh* mesh = nullptr;
        for (const SkinnedSubmesh& m : model.submeshes)
            if (strcmp(m.textureName, regions[region]) == 0) mesh = &m;
        ASSERT_NE(mesh, nullptr) << regions[region];
        std::vector<int> ids;
        for (const SkinnedVertex& v : mesh->vertices) {
            float sum = 0.0f;
            for (const SkinInfluence& k : v.influences) {
                if (k.weight > 0.0f) EXPECT_LT(k.bone, kSkeletonBoneCount) << regions[region];
                sum += k.weight;
            }
            EXPECT_NEAR(sum, 1.0f, 1e-4f) << regions[region];
            const SkinInfluence& k = v.influences[0];
            // Influence positions are relative to their bone, so they are brought into one common
            // frame before points of different bones can be compared.
            const BoneOffset p = FromBoneFrame(static_cast<int>(k.bone), {k.x, k.y, k.z});
            ids.push_back(weld(Vec3{p.x, p.y, p.z}));
        }
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                // Walks the edges 0-1, 1-2 and 2-0 of the triangle by welded id, so vertices
                // doubled along a region border count as one point.
                const int a = ids[mesh->indices[t + e]], b = ids[mesh->indices[t + (e + 1) % 3]];
                // The smaller id goes first, so neighbours running along an edge in opposite
                // directions share one key. An edge whose ends weld together is left out.
                if (a != b) edges[{std::min(a, b), std::max(a, b)}].push_back(region);
            }
    }
    int open = 0;
    std::set<std::pair<int, int>> meeting;
    for (const auto& [edge, sides] : edges) {
        // Adds one for an edge with a single triangle, which is a gap, and also for one shared by
        // three or more.
        open += sides.size() != 2;
        if (sides.size() == 2 && sides[0] != sides[1])
            meeting.insert({std::min(sides[0], sides[1]), std::max(sides[0], sides[1])});
    }
    EXPECT_EQ(open, 0);
    // The waist, the sleeves and collar, the hems.
    EXPECT_EQ(meeting, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
}

TEST(AthleteSkeleton, ParentsComeFirstAndTheAthleteIsAboutTwoMetresTall)
{
    // With parents at lower numbers, one forward pass over the bones finds the parent's matrix
    // already built. Bone 0 is the root and is left out here.
    for (int bone = 1; bone < kMaxSkinBones; ++bone) {
        EXPECT_GE(g_AthleteBoneParents[bone], 0);
        EXPECT_LT(g_AthleteBoneParents[bone], bone);
    }
    // Bone 1 branches to 2, 5 and 8, and bone 9 to 10, 12 and 15; the other bones have at most one
    // child in this list.
    const int expectedParents[18] = {-1, 0, 1, 2, 3, 1, 5, 6, 1, 8, 9, 10, 9, 12, 13, 9, 15, 16};
    for (int bone = 0; bone < 18; ++bone) EXPECT_EQ(g_AthleteBoneParents[bone], expectedParents[bone]);
    const float sole = AthleteBindPosition(4).y - 0.7f;
    // The root height must equal the distance from the root down to the sole, so that the soles
    // stand at height 0.
    EXPECT_NEAR(-sole, kAthleteRootHeight, 1e-4f);
    const float headTop = AthleteBindPosition(11).y + 2.3f;
    EXPECT_NEAR(headTop - sole, 19.0f, 0.5f);
    EXPECT_GT(AthleteBindPosition(12).x, 0.0f);  // the left side is +x
}
