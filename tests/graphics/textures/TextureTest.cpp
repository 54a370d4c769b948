/*
 * Loads small files into Texture objects and asks GL what arrived: level sizes, internal formats,
 * texels and filters. Load may merge a separate alpha image, skips levels according to
 * g_TextureQuality, and uploads through g_TextureUploads when that is set. Bind works with the
 * global g_NearestFilterBound, so its result depends on the texture bound before.
 */
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureUploads.h"
#include "tests/graphics/GlFixture.h"

#include <GL/glext.h>

#include <cstdio>

namespace {

// Leaves the texture bound, as GL answers for the bound one. A level that was not defined reports
// width 0, which shows where the chain ends.
GLint LevelParameter(GLuint texture, int level, GLenum query)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, query, &value);
    return value;
}

GLint Filter(GLuint texture, GLenum which)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, which, &value);
    return value;
}

}  // namespace

using TextureTest = GlFixture;

TEST_F(TextureTest, QualityDropsLevelsButKeepsTheFileSize)
{
    WriteTexture("big.kqt", 256, 256, 3, {10, 20, 30});
    WriteTexture("small.kqt", 8, 8, 3, {10, 20, 30});
    g_TextureQuality = 2;
    Texture big;
    ASSERT_TRUE(big.Load("big.kqt", "", false, false));
    EXPECT_EQ(big.width, 256);
    EXPECT_EQ(big.height, 256);
    // Quality 2 skips two levels, 256 >> 2 = 64, while width and height keep the size in the file.
    EXPECT_EQ(LevelParameter(big.glId, 0, GL_TEXTURE_WIDTH), 64);
    EXPECT_EQ(LevelParameter(big.glId, 0, GL_TEXTURE_HEIGHT), 64);

    g_TextureQuality = 3;
    Texture small;
    ASSERT_TRUE(small.Load("small.kqt", "", false, false));
    // 8 >> 3 = 1, so the base level is already the smallest one and no other follows.
    EXPECT_EQ(LevelParameter(small.glId, 0, GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(LevelParameter(small.glId, 1, GL_TEXTURE_WIDTH), 0);  // nothing past level 0
    EXPECT_EQ(small.pixels, nullptr);
}

// The third Load argument asks to keep the pixels. It also picks the GL format of a one-channel
// image: alpha with it, luminance without.
TEST_F(TextureTest, OneChannelImagesBecomeAlphaOnlyWhenPixelsAreKept)
{
    WriteTexture("mask.kqt", 8, 8, 1, {77});
    Texture kept, plain;
    ASSERT_TRUE(kept.Load("mask.kqt", "", true, false));
    ASSERT_TRUE(plain.Load("mask.kqt", "", false, false));
    EXPECT_TRUE(kept.hasAlpha);
    EXPECT_EQ(LevelParameter(kept.glId, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_ALPHA8);
    EXPECT_FALSE(plain.hasAlpha);
    EXPECT_EQ(LevelParameter(plain.glId, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_LUMINANCE8);
    EXPECT_EQ(kept.pixels, nullptr);  // only 4-channel images keep their pixels
}

TEST_F(TextureTest, SeparateAlphaImagesMergeIntoFourChannels)
{
    WriteTexture("rgb.kqt", 8, 8, 3, {200, 100, 50});
    WriteTexture("grey.kqt", 8, 8, 2, {90, 1});
    WriteTexture("a1.kqt", 8, 8, 1, {33});
    WriteTexture("a3.kqt", 8, 8, 3, {10, 20, 32});  // mean 20.67, taken as 20
    WriteTexture("a4.kqt", 8, 8, 4, {1, 2, 3, 250});
    WriteTexture("wide.kqt", 16, 8, 1, {33});
    struct Case {
        const char* colour;
        const char* alpha;
        uint8_t expected[4];
    };
    // The expected alpha is the single channel, or the mean of the first three with the fraction
    // dropped: the four-channel file gives (1 + 2 + 3) / 3 = 2 and its own 250 is ignored. Grey is
    // copied to red, green and blue, and its second channel gives way to the alpha image.
    const Case cases[] = {
        {"rgb.kqt", "a1.kqt", {200, 100, 50, 33}},
        {"rgb.kqt", "a3.kqt", {200, 100, 50, 20}},
        {"rgb.kqt", "a4.kqt", {200, 100, 50, 2}},
        {"grey.kqt", "a1.kqt", {90, 90, 90, 33}},
    };
    for (const Case& c : cases) {
        Texture texture;
        ASSERT_TRUE(texture.Load(c.colour, c.alpha, true, false)) << c.colour << " " << c.alpha;
        EXPECT_TRUE(texture.hasAlpha);
        ASSERT_NE(texture.pixels, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(texture.pixels[i], c.expected[i]) << c.colour << " " << c.alpha;
        // Pixel 63 is the last of the 64, so the merge has to reach the end of the image.
        EXPECT_EQ(texture.pixels[63 * 4 + 3], c.expected[3]);
        EXPECT_EQ(LevelParameter(texture.glId, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8);
    }
    Texture mismatched;
    EXPECT_FALSE(mismatched.Load("rgb.kqt", "wide.kqt", false, false));
    EXPECT_EQ(mismatched.glId, 0u);
    Texture missing;
    EXPECT_FALSE(missing.Load("rgb.kqt", "none.kqt", false, false));
}

TEST_F(TextureTest, NarrowLevelsUploadWithPaddedRows)
{
    // 8 x 16 RGB: level 3 is 1 x 2, three bytes a row, which GL reads at 4-byte strides.
    TextureImage image;
    image.width = 8;
    image.height = 16;
    image.channels = 3;
    // 24 bytes make one row, so row r holds r, 100 + r and 200 + r; the largest value, 215, still
    // fits a byte.
    for (int i = 0; i < 8 * 16 * 3; ++i) image.pixels.push_back(static_cast<uint8_t>((i % 3) * 100 + (i / 24)));
    ASSERT_TRUE(image.Write("stripes.kqt", 0));
    Texture texture;
    ASSERT_TRUE(texture.Load("stripes.kqt", "", false, false));
    glBindTexture(GL_TEXTURE_2D, texture.glId);
    // With packed rows the second texel starts at level3[3].
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    uint8_t level3[2 * 3];
    glGetTexImage(GL_TEXTURE_2D, 3, GL_RGB, GL_UNSIGNED_BYTE, level3);
    // Each row of the file holds one value per channel, rising by one a row: the 1 x 2
    // level averages rows 0-7 and 8-15 (box filters only, as every level is thin).
    EXPECT_EQ(level3[0], 3);
    // Rows 0-7 average 3.5, but dropping the fraction at each halving gives 0, 2, 4, 6, then 1, 5,
    // then 3. Green is the same plus 100.
    EXPECT_EQ(level3[1], 103);
    EXPECT_EQ(level3[3], 11);
    EXPECT_EQ(level3[4], 111);
}

TEST_F(TextureTest, NearestFilteredCrowdTextureDoesNotLeakItsFilter)
{
    WriteTexture("Pub2-00.kqt", 8, 8, 3, {1, 2, 3});
    WriteTexture("sand.kqt", 8, 8, 3, {1, 2, 3});
    Texture* crowd = g_TextureManager.Get("pub2-00", nullptr, false);
    Texture* sand = g_TextureManager.Get("sand", nullptr, false);
    ASSERT_TRUE(crowd && sand);
    EXPECT_TRUE(crowd->nearestFilter);
    EXPECT_FALSE(sand->nearestFilter);
    // Sand's filters are spoilt by hand, so that only the restore in Bind can set them.
    glBindTexture(GL_TEXTURE_2D, sand->glId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Starts from a known flag: crowd->Bind() must raise it, and sand->Bind() must find it raised,
    // restore the linear filters and lower it.
    g_NearestFilterBound = false;
    crowd->Bind();
    EXPECT_TRUE(g_NearestFilterBound);
    EXPECT_EQ(Filter(crowd->glId, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    sand->Bind();
    EXPECT_FALSE(g_NearestFilterBound);
    EXPECT_EQ(Filter(sand->glId, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(Filter(sand->glId, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextureTest, LoadingAnotherImageClearsTheNearestFilter)
{
    WriteTexture("Pub2-00.kqt", 8, 8, 3, {1, 2, 3});
    WriteTexture("sand.kqt", 8, 8, 3, {1, 2, 3});
    Texture texture;
    // Load is called without the manager here, so the test fills in the name itself before each
    // Load.
    snprintf(texture.name, sizeof texture.name, "Pub2-00");
    ASSERT_TRUE(texture.Load("Pub2-00.kqt", "", false, false));
    EXPECT_TRUE(texture.nearestFilter);
    snprintf(texture.name, sizeof texture.name, "sand");
    ASSERT_TRUE(texture.Load("sand.kqt", "", false, false));
    EXPECT_FALSE(texture.nearestFilter);
}

// Where no uploads are installed (the headless programs) a texture keeps the record the
// drawing side would have made, without a GL texture.
TEST_F(TextureTest, WithoutUploadsTheRecordMatchesAnUploadedOne)
{
    struct Case {
        int channels;
        bool keepPixels;
        std::initializer_list<uint8_t> values;
    };
    const Case cases[] = {{1, false, {90}},
                          {1, true, {90}},
                          {2, false, {90, 200}},
                          {3, false, {90, 20, 30}},
                          {3, true, {90, 20, 30}},
                          {4, false, {90, 20, 30, 200}},
                          {4, true, {90, 20, 30, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, keep " << c.keepPixels);
        WriteTexture("image.kqt", 16, 8, c.channels, c.values);
        Texture uploaded;
        ASSERT_TRUE(uploaded.Load("image.kqt", "", c.keepPixels, false));
        ASSERT_NE(uploaded.glId, 0u);

        // The global is null just around this one Load and is put back before the ASSERT, which on
        // failure would return with uploads still switched off.
        TextureUploads* installed = g_TextureUploads;
        g_TextureUploads = nullptr;
        Texture record;
        const bool loaded = record.Load("image.kqt", "", c.keepPixels, false);
        g_TextureUploads = installed;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(record.glId, 0u);
        EXPECT_EQ(record.width, 16);
        EXPECT_EQ(record.height, 8);
        EXPECT_EQ(record.hasAlpha, uploaded.hasAlpha);
        EXPECT_EQ(record.pixels != nullptr, uploaded.pixels != nullptr);
    }
}
