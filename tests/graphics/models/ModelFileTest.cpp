/*
 * Sends a small two-part model from ModelFile::Write to Model::Read in memory, then damages the
 * bytes to check that a bad file is refused. Sample builds the submeshes, Encode turns them into
 * file bytes and ReadModel hands those bytes back as an open file. The size and offset sums rely
 * on one layout: a count byte, then for each submesh two 16-bit counts, its 32-byte vertices, its
 * 16-bit indices and a 164-byte tail. A change to that layout must be carried into those sums.
 */
#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/RenderSwitches.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

// Two submeshes: a textured triangle pair and an untextured triangle.
std::vector<ModelSubmesh> Sample()
{
    std::vector<ModelSubmesh> submeshes(2);
    ModelSubmesh& quad = submeshes[0];
    quad.vertexCount = 4;
    quad.indexCount = 6;
    // A vertex lists texture coordinates, normal and then position, so the corners have x -1 or 2,
    // y 0 or 5 and z -2.
    for (int i = 0; i < 4; ++i)
        quad.vertices.push_back({i * 0.25f, 1.0f - i * 0.25f, 0, 0, 1, float(i % 2) * 3 - 1, float(i / 2) * 5, -2.0f});
    quad.indices = {0, 1, 2, 2, 1, 3};
    const uint8_t colour[4] = {10, 20, 30, 250};
    memcpy(quad.colour, colour, 4);
    strcpy(quad.textureName, "Board");
    strcpy(quad.alphaTextureName, "BoardAlpha");
    ModelSubmesh& tri = submeshes[1];
    tri.vertexCount = 3;
    tri.indexCount = 3;
    for (int i = 0; i < 3; ++i) tri.vertices.push_back({0, 0, 1, 0, 0, 7.0f, float(i), 4.0f});
    tri.indices = {2, 1, 0};
    return submeshes;
}

std::vector<uint8_t> Encode(const std::vector<ModelSubmesh>& submeshes)
{
    ByteWriter writer;
    EXPECT_TRUE(ModelFile::Write(writer, submeshes));
    return writer.bytes;
}

// Reads bytes as a file through Model::Read, with no search folders and no buffers.
bool ReadModel(Model& model, const std::vector<uint8_t>& bytes)
{
    g_UseVertexBuffers = false;
    g_TextureManager.folderCount = 0;
    // fmemopen takes a non-const pointer, but mode "rb" only reads, so the caller's bytes stay
    // unchanged.
    FILE* file = fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
    const bool ok = model.Read(file, true);
    fclose(file);
    return ok;
}

}  // namespace

TEST(ModelFile, ReadsWhatTheWriterWrote)
{
    const std::vector<uint8_t> bytes = Encode(Sample());
    // 1 + 336 + 128 + 12 + 96 + 6 = 579 bytes, with no padding between the parts.
    EXPECT_EQ(bytes.size(), 1u + 2 * (4 + 164) + 4 * 32 + 6 * 2 + 3 * 32 + 3 * 2);
    Model model;
    ASSERT_TRUE(ReadModel(model, bytes));
    ASSERT_EQ(model.submeshCount, 2);
    const std::vector<ModelSubmesh> sample = Sample();
    for (int s = 0; s < 2; ++s) {
        const ModelSubmesh& read = model.submeshes[s];
        EXPECT_EQ(read.vertexCount, sample[s].vertexCount);
        EXPECT_EQ(read.indices, sample[s].indices);
        EXPECT_EQ(memcmp(read.vertices.data(), sample[s].vertices.data(), sample[s].vertices.size() * 32), 0);
        EXPECT_STREQ(read.textureName, sample[s].textureName);
        EXPECT_EQ(memcmp(read.colour, sample[s].colour, 4), 0);
        EXPECT_FLOAT_EQ(read.diffuse[3], sample[s].colour[3] / 255.0f);
        EXPECT_FLOAT_EQ(read.specular[0], 0.5f);
        EXPECT_EQ(read.texture, nullptr);  // no folder holds the texture
    }
    EXPECT_STREQ(model.submeshes[0].alphaTextureName, "BoardAlpha");
    // The box has to span both submeshes: the quad gives the lowest x and z and the highest y, the
    // triangle the highest x.
    EXPECT_FLOAT_EQ(model.box.min.x, -1.0f);
    EXPECT_FLOAT_EQ(model.box.max.x, 7.0f);
    EXPECT_FLOAT_EQ(model.box.min.z, -2.0f);
    EXPECT_FLOAT_EQ(model.box.max.y, 5.0f);
}

TEST(ModelFile, AlphaNameEqualToTheTextureNameIsDropped)
{
    std::vector<ModelSubmesh> sample = Sample();
    // Sample names the texture "Board", so the two names match only when case is ignored.
    strcpy(sample[0].alphaTextureName, "BOARD");
    Model model;
    ASSERT_TRUE(ReadModel(model, Encode(sample)));
    EXPECT_STREQ(model.submeshes[0].alphaTextureName, "");
}

TEST(ModelFile, RejectsFilesThatDoNotHoldAWholeValidModel)
{
    const std::vector<uint8_t> good = Encode(Sample());
    // 1 + 4 + 128 + 12 + 164 = 309, the offset of the second submesh's vertex count; its index
    // count follows two bytes later.
    const size_t secondSubmesh = 1 + 4 + 4 * 32 + 6 * 2 + 164;
    struct Case {
        const char* what;
        size_t offset;  // 16-bit field to overwrite
        uint16_t value;
    };
    // Each value breaks one rule. Index 4 is one past the quad's last vertex, 3, while 3003 is a
    // multiple of 3 and so can fail only on the missing data.
    const Case cases[] = {
        {"index past the vertices", 1 + 4 + 4 * 32 + 2, 4},
        {"index count not a multiple of 3", 1 + 2, 5},
        {"vertex count beyond the file", secondSubmesh, 3000},
        {"index count beyond the file", secondSubmesh + 2, 3003},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        // The 16-bit fields are stored low byte first.
        bytes[c.offset] = static_cast<uint8_t>(c.value);
        bytes[c.offset + 1] = static_cast<uint8_t>(c.value >> 8);
        Model model;
        EXPECT_FALSE(ReadModel(model, bytes)) << c.what;
        EXPECT_EQ(model.submeshCount, 0) << c.what;
        EXPECT_FALSE(model.box.IsValid()) << c.what;
    }
    // The count byte promises a third submesh, but the data ends after the second.
    std::vector<uint8_t> moreSubmeshes = good;
    moreSubmeshes[0] = 3;
    Model model;
    EXPECT_FALSE(ReadModel(model, moreSubmeshes));
    for (size_t length : {size_t(0), size_t(1), good.size() / 2, good.size() - 1}) {
        EXPECT_FALSE(ReadModel(model, std::vector<uint8_t>(good.begin(), good.begin() + length))) << length;
        EXPECT_EQ(model.submeshCount, 0);
    }
}

TEST(ModelFile, EmptyModelAndTrailingBytes)
{
    Model empty;
    ASSERT_TRUE(ReadModel(empty, {0}));
    EXPECT_EQ(empty.submeshCount, 0);
    EXPECT_FALSE(empty.box.IsValid());

    // The reader stops after the model: the file's position is where the next data is.
    std::vector<uint8_t> bytes = Encode(Sample());
    // Taken before the extra byte is added, so it is the model's own size, 579.
    const size_t length = bytes.size();
    bytes.push_back(0xAB);
    g_UseVertexBuffers = false;
    g_TextureManager.folderCount = 0;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    Model model;
    EXPECT_TRUE(model.Read(file, false));
    EXPECT_EQ(ftell(file), static_cast<long>(length));
    fclose(file);
}

TEST(ModelFile, WriterRefusesArraysThatDisagreeWithTheirCounts)
{
    std::vector<ModelSubmesh> sample = Sample();
    // Six is still a multiple of 3, so the only thing wrong is that the array holds three indices.
    sample[1].indexCount = 6;
    ByteWriter writer;
    EXPECT_FALSE(ModelFile::Write(writer, sample));
}
