// The generated venues against what the game needs of them.
#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "platform/Files.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/PitchFile.h"
#include "world/venue/sea/SeaText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <string>

namespace {

const char* const kVenues[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};

// Runs in the data set as the working directory.
class VenueData : public ::testing::Test {
protected:
    // The old directory is saved before the change, because TearDown has to go back to it. A
    // failed assertion here makes gtest skip the test body.
    void SetUp() override
    {
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    }
    // The working directory belongs to the whole process, so without this later tests would run
    // inside the data set.
    void TearDown() override { ASSERT_EQ(chdir(previous_), 0); }
    char previous_[4096] = {};
};

// Returns an empty list both when the file cannot be opened and when ModelFile refuses its
// contents, so callers check for empty before they index. The whole file is in memory before
// parsing, which is why it can be closed first. The box is needed by Read and then dropped.
std::vector<ModelSubmesh> ReadModel(const char* path)
{
    std::vector<ModelSubmesh> submeshes;
    FILE* file = OpenFile(path, "rb");
    if (!file) return submeshes;
    const std::vector<uint8_t> bytes = ByteReader::ReadRest(file);
    fclose(file);
    ByteReader reader(bytes.data(), bytes.size());
    Aabb box;
    box.Reset();
    if (!ModelFile::Read(reader, submeshes, box)) submeshes.clear();
    return submeshes;
}

}  // namespace

TEST(PitchFile, RoundTripAndRefusesBadRecords)
{
    // The second mesh stays empty on purpose: it has to survive the round trip with a vertex count
    // of 0.
    std::vector<ArenaMesh> meshes(2);
    meshes[0].vertices.resize(3);
    meshes[0].vertices[1].x = 1;
    meshes[0].vertices[2].z = 1;
    meshes[0].indices = {0, 1, 2};
    meshes[0].vertexCount = 3;
    meshes[0].indexCount = 3;
    snprintf(meshes[0].textureName, kArenaNameSize, "Ombra1");
    snprintf(meshes[0].alphaTextureName, kArenaNameSize, "ombra1");
    ByteWriter writer;
    ASSERT_TRUE(PitchFile::Write(writer, meshes));
    std::vector<ArenaMesh> read;
    ASSERT_TRUE(PitchFile::Read(writer.bytes.data(), writer.bytes.size(), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].indices, (std::vector<uint16_t>{0, 1, 2}));
    // Neither isShadow nor box was filled in above, so both values come out of the round trip
    // itself.
    EXPECT_EQ(read[0].isShadow, 1);
    EXPECT_EQ(read[0].alphaTextureName[0], 0);  // equal to the texture name: dropped
    EXPECT_FLOAT_EQ(read[0].box.max.x, 1.0f);
    EXPECT_EQ(read[1].vertexCount, 0);

    // An index beyond the vertices, an index count that is not whole triangles, a cut file.
    std::vector<uint8_t> bad = writer.bytes;
    // Mesh 0 has 25 bytes, then 4 bytes of counts, three vertices of 24 bytes and its 2-byte
    // indices. The third index is therefore at 25 + 4 + 72 + 4 = 105, and with three vertices the
    // value 3 is the first one out of range.
    bad[25 + 4 + 3 * 24 + 4] = 3;  // third index of mesh 0
    EXPECT_FALSE(PitchFile::Read(bad.data(), bad.size(), read));
    bad = writer.bytes;
    bad[25 + 2] = 2;  // index count 2
    EXPECT_FALSE(PitchFile::Read(bad.data(), bad.size(), read));
    // Sixty bytes end inside the vertices of mesh 0, which run from byte 29 to 100.
    EXPECT_FALSE(PitchFile::Read(writer.bytes.data(), 60, read));
    // The good read above had filled this list, so a refused read must also empty it.
    EXPECT_TRUE(read.empty());
}

TEST_F(VenueData, EveryVenuePitchIsWholeAndFitsTheGame)
{
    for (const char* venue : kVenues) {
        SCOPED_TRACE(venue);
        std::vector<ArenaMesh> meshes;
        ASSERT_TRUE(PitchFile::Load((std::string("Palazzetti\\") + venue + "\\Pitch.qpt").c_str(), meshes));
        SeaText sea;
        ASSERT_TRUE(sea.Read((std::string("Palazzetti\\") + venue + "\\sea.txt").c_str()));
        EXPECT_GT(sea.shorelineX, 187.0f);  // beyond the sand area around the court
        bool crowd = false, decal = false, sandAtZero = false;
        int firstAlpha = -1;
        for (size_t m = 0; m < meshes.size(); ++m) {
            const ArenaMesh& mesh = meshes[m];
            // A fresh set for each mesh, so the number AddTriangles returns counts this mesh
            // alone. A triangle it turned down would make that number smaller than indexCount / 3.
            ArenaCollision set;
            std::vector<Vec3> positions;
            for (const VertexT2fC4ubV3f& v : mesh.vertices) positions.push_back(Vec3{v.x, v.y, v.z});
            // Every triangle is whole and none is degenerate.
            EXPECT_EQ(set.AddTriangles(positions.data(), static_cast<int>(positions.size()), mesh.indices.data(),
                                       mesh.indexCount),
                      mesh.indexCount / 3)
                << mesh.textureName;
            if (mesh.IsCrowd()) {
                crowd = true;
                EXPECT_EQ(mesh.alphaTextureName[0], 0);
                // Holds the place of the first crowd mesh, and -1 until one is met. A shadow mesh
                // that comes before the crowd therefore fails the check below.
                if (firstAlpha < 0) firstAlpha = static_cast<int>(m);
            }
            if (mesh.isShadow) {
                decal = true;
                EXPECT_GT(firstAlpha, 0) << "decals come after the opaque meshes";
            }
            // The sand must be perfectly flat at height 0, so the lowest and highest y of its box
            // are both exactly 0.
            if (strcasecmp(mesh.textureName, "sand") == 0) sandAtZero = mesh.box.min.y == 0 && mesh.box.max.y == 0;
            // The sea side stays open beyond the shoreline.
            EXPECT_LE(mesh.box.max.x, sea.shorelineX + 0.001f) << mesh.textureName;
        }
        EXPECT_TRUE(crowd);
        EXPECT_TRUE(decal);
        EXPECT_TRUE(sandAtZero);
        // Every crowd frame is there.
        for (const char* mood : {"calmi", "agitati", "esultanza"})
            for (int frame = 0; frame < 6; ++frame) {
                char path[160];
                // The frame is padded to two digits, Pub2-00 to Pub2-05, which makes 18 files for
                // the three moods.
                snprintf(path, sizeof path, "Palazzetti\\%s\\textures\\%s\\Pub2-%02i.kqt", venue, mood, frame);
                EXPECT_TRUE(FileExists(path)) << path;
            }
        for (const char* sound : {"mare", "folla1", "folla2", "folla3", "folla4", "fx1", "fx5"})
            EXPECT_TRUE(FileExists((std::string("palazzetti\\") + venue + "\\sound\\" + sound + ".wav").c_str()));
    }
}

TEST_F(VenueData, EveryVenueLoadsForCollisionWithoutGraphics)
{
    for (const char* venue : kVenues) {
        SCOPED_TRACE(venue);
        Arena arena;
        ASSERT_TRUE(arena.LoadCollision(venue));
        EXPECT_EQ(arena.sponsorQuadCount, 11u);
        ASSERT_NE(arena.refereeChair, nullptr);
        EXPECT_TRUE(arena.refereeChair->box.Contains(Vec3{0, 10, -57}));
        EXPECT_GT(arena.collision.triangles.size(), 100u);
        Vec3 point, normal;
        // A ball resting on the sand outside the court, one against a sponsor board, one
        // over the court (never).
        ASSERT_TRUE(arena.CollideSphere(Vec3{150, 0.7f, 130}, 1.0f, point, normal));
        // At height 0.7 a sphere of radius 1 reaches 0.3 into the sand at 0, so the normal points
        // straight up.
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
        ASSERT_TRUE(arena.CollideSphere(Vec3{20, 4, 107.3f}, 1.0f, point, normal));
        // The negative z points from the board back towards the court.
        EXPECT_LT(normal.z, -0.9f);
        // This ball is lower than the one that touched the sand at 0.7, so its place over the
        // court, not its height, rules the hit out.
        EXPECT_FALSE(arena.CollideSphere(Vec3{100, 0.5f, 50}, 1.0f, point, normal));
        // The board texture's first seventh shows at the start.
        const ModelSubmesh& boards = arena.sponsors->submeshes[0];
        EXPECT_FLOAT_EQ(boards.vertices[arena.sponsorQuads[0].indices[0]].v, 0.0f);
        for (uint16_t index : arena.sponsorQuads[0].indices)
            EXPECT_FLOAT_EQ(boards.vertices[index].v, boards.vertices[index].y <= 5 ? 1.0f / 7 : 0.0f);
        // Headless play runs the boards and the crowd clock too, with no GL at all.
        arena.sponsorsRunning = 1;
        // Sixty steps make one second, just the time one slice takes, so v goes from 0 to 1/7. The
        // small tolerance allows for the rounding of sixty additions.
        for (int i = 0; i < 60; ++i) arena.Update(1.0f / 60);
        EXPECT_NEAR(boards.vertices[arena.sponsorQuads[3].indices[0]].v, 1.0f / 7, 1e-5f);
        EXPECT_NE(arena.crowdClock, 0.999f);
    }
}

TEST_F(VenueData, NetModelsBindToTheCloth)
{
    Net net;
    net.InitSimulation();
    // Vertices are bound by their position, so the cloth is set up and reset before the first one
    // is looked up.
    net.Reset(false);
    const std::vector<ModelSubmesh> moving = ReadModel("Palazzetti\\Net.qmd");
    ASSERT_FALSE(moving.empty());
    for (const ModelSubmesh& submesh : moving)
        for (const ModelVertex& v : submesh.vertices) EXPECT_LT(net.BindGridVertex(Vec3{v.x, v.y, v.z}).row, kNetRows);
    const std::vector<ModelSubmesh> feeler = ReadModel("Palazzetti\\feeler.qmd");
    ASSERT_FALSE(feeler.empty());
    for (const ModelVertex& v : feeler[0].vertices) EXPECT_LT(net.BindAntennaVertex(Vec3{v.x, v.y, v.z}).row, 2);
    // A file that cannot be read gives an empty list, so it fails here too.
    EXPECT_GE(ReadModel("Palazzetti\\NetLow.qmd").size(), 4u);
}
