/*
 * Checks the making of smaller texture levels, from one filter step up to a whole chain.
 * MipLevel::Next halves a level with a box average and, where both sides allow it, sharpens the
 * pixels inside the border; BuildMipChain repeats this down to 1 x 1 and leaves out the largest
 * levels according to quality. PaddedRows gives a separate copy with aligned rows, while filtering
 * continues from the unpadded pixels. Expected values are worked out by hand from small images.
 */
#include "graphics/textures/MipChain.h"

#include <gtest/gtest.h>

namespace {

MipLevel Filled(int width, int height, int channels, uint8_t value)
{
    MipLevel level;
    level.width = width;
    level.height = height;
    level.channels = channels;
    level.pixels.assign(static_cast<size_t>(width) * height * channels, value);
    return level;
}

// Put and Get leave the channel count out of the index, so they are only right for levels with one
// channel.
void Put(MipLevel& level, int x, int y, uint8_t value) { level.pixels[y * level.width + x] = value; }
int Get(const MipLevel& level, int x, int y) { return level.pixels[y * level.width + x]; }

}  // namespace

TEST(MipChain, BoxAverageThenSharpenInsideTheBorder)
{
    // A bright 2 x 2 block becomes one bright pixel of the next level, which the
    // sharpening pushes past white while its neighbours darken.
    MipLevel level = Filled(8, 8, 1, 100);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) Put(level, x, y, 200);
    // The box step gives 200 at (1, 1) and 100 elsewhere. Sharpening then takes ten times the
    // pixel less its four direct neighbours, divided by 6, and 1600 / 6 = 266 has to be clamped.
    const MipLevel next = level.Next();
    ASSERT_EQ(next.width, 4);
    ASSERT_EQ(next.height, 4);
    EXPECT_EQ(Get(next, 1, 1), 255);  // (2000 - 400) / 6, clamped
    EXPECT_EQ(Get(next, 2, 1), 83);   // (1000 - 200 - 300) / 6
    EXPECT_EQ(Get(next, 1, 2), 83);
    // The bright pixel is only a diagonal neighbour here and has no weight: (1000 - 400) / 6 =
    // 100.
    EXPECT_EQ(Get(next, 2, 2), 100);
    EXPECT_EQ(Get(next, 0, 1), 100);  // border pixels keep the box value
    EXPECT_EQ(Get(next, 3, 3), 100);

    MipLevel dark = Filled(8, 8, 1, 200);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) Put(dark, x, y, 0);
    // (0 - 4 * 200) / 6 is about -133; without the clamp it would wrap round to a bright value in
    // a byte.
    EXPECT_EQ(Get(dark.Next(), 1, 1), 0);  // negative, clamped

    // The box average rounds down: (1 + 2 + 2 + 2) >> 2 = 1, on a border pixel.
    MipLevel odd = Filled(4, 4, 1, 2);
    Put(odd, 0, 0, 1);
    EXPECT_EQ(Get(odd.Next(), 0, 0), 1);
}

TEST(MipChain, OnePixelSidesAveragePairsWithoutSharpening)
{
    MipLevel column = Filled(1, 4, 2, 0);
    // Two channels, averaged separately and rounded down: (10 + 21) / 2 = 15 and (0 + 255) / 2 =
    // 127, then 7 and 1.
    const uint8_t values[8] = {10, 0, 21, 255, 7, 1, 8, 2};
    column.pixels.assign(values, values + 8);
    const MipLevel half = column.Next();
    ASSERT_EQ(half.width, 1);
    ASSERT_EQ(half.height, 2);
    EXPECT_EQ(half.pixels, (std::vector<uint8_t>{15, 127, 7, 1}));

    MipLevel row = Filled(4, 1, 1, 0);
    row.pixels = {0, 255, 4, 9};
    EXPECT_EQ(row.Next().pixels, (std::vector<uint8_t>{127, 6}));
}

TEST(MipChain, NarrowRgbLevelIsPaddedAndTheNextComesFromUnpaddedPixels)
{
    MipLevel level = Filled(2, 8, 3, 0);
    // The level has 48 bytes, so the largest value is 47 * 4 = 188 and none wraps.
    for (size_t i = 0; i < level.pixels.size(); ++i) level.pixels[i] = static_cast<uint8_t>(i * 4);
    // A row of 2 RGB pixels is 6 bytes and is padded to 8, a multiple of 4. Only the first 6 are
    // compared, as the padding's content does not matter.
    const std::vector<uint8_t> padded = level.PaddedRows();
    ASSERT_EQ(padded.size(), 8u * 8u);
    for (int y = 0; y < 8; ++y)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(padded[y * 8 + i], level.pixels[y * 6 + i]);

    const MipLevel next = level.Next();
    ASSERT_EQ(next.width, 1);
    ASSERT_EQ(next.height, 4);
    // Pixel 0, red: the mean of pixels (0,0), (1,0), (0,1), (1,1) = bytes 0, 3, 6, 9, each holding 4 x its index.
    EXPECT_EQ(next.pixels[0], (0 + 12 + 24 + 36) >> 2);
    EXPECT_EQ(Filled(4, 4, 1, 0).PaddedRows().size(), 16u);  // already aligned
}

TEST(MipChain, QualityDropsTheLargestLevels)
{
    struct Case {
        int width, height, quality;
        size_t levels;
        int firstWidth, firstHeight;
    };
    // A full chain for 256 x 256 has 9 levels, so quality 2 leaves 7, starting at 64 x 64. For 8 x
    // 1024 the short side reaches 1 after three halvings and stays there while the other goes on:
    // 11 levels less 3 is 8, starting at 1 x 128.
    const Case cases[] = {
        {8, 8, 0, 4, 8, 8}, {8, 8, 3, 1, 1, 1}, {256, 256, 2, 7, 64, 64}, {16, 8, 1, 4, 8, 4}, {8, 1024, 3, 8, 1, 128},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(c.width) * c.height, 50);
        const std::vector<MipLevel> chain = BuildMipChain(pixels.data(), c.width, c.height, 1, c.quality);
        ASSERT_EQ(chain.size(), c.levels) << c.width << "x" << c.height << " q" << c.quality;
        EXPECT_EQ(chain.front().width, c.firstWidth);
        EXPECT_EQ(chain.front().height, c.firstHeight);
        EXPECT_EQ(chain.back().width, 1);
        EXPECT_EQ(chain.back().height, 1);
        EXPECT_EQ(chain.back().pixels[0], 50);  // a flat image stays flat through every filter
    }
}
