/*
 * Checks the cloud weights, the sky gradient, the generated cloud image and the lookup of clear
 * sky along a direction. MakeCloud supplies a seeded cloud, and the tests then call Update to move
 * it on or overwrite its image and drift to pin down a single texel.
 */
#include "world/venue/sky/Cloud.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Seeds the shared generator right before Init, so two clouds made with one seed draw the same
// numbers.
std::unique_ptr<Cloud> MakeCloud(uint32_t seed)
{
    SeedRandom(seed);
    auto cloud = std::make_unique<Cloud>();
    cloud->Init(false);
    return cloud;
}

}  // namespace

TEST(Cloud, TablesAndSkyGradient)
{
    auto cloud = MakeCloud(7);
    EXPECT_EQ(cloud->Weight(0, 0, 0), 255);
    EXPECT_EQ(cloud->Weight(16, 3, 9), 0);
    // Halfway along all three axes the weight is an eighth of 255, 31.875, cut to 31.
    EXPECT_EQ(cloud->Weight(8, 8, 8), 31);
    const std::vector<uint8_t> sky = Cloud::SkyImage();
    const auto texel = [&](int row, int column) { return &sky[(row * kSkySize + column) * 3]; };
    EXPECT_EQ(texel(0, 0)[0], 245);
    EXPECT_EQ(texel(16, 0)[0], 19);
    EXPECT_EQ(texel(16, 0)[1], 85);
    EXPECT_EQ(texel(16, 0)[2], 236);
    EXPECT_EQ(texel(40, 0)[2], 236);
    // 245 - 226 x 31 / 32 is 26.06, which the cast cuts to 26.
    EXPECT_EQ(texel(31, 32)[0], static_cast<uint8_t>(245 - 226 * (31.0f / 32)));  // column 32 fades to row 32
    EXPECT_EQ(texel(33, 32)[0], 19);
}

TEST(Cloud, SameRandomSequenceGivesTheSameImageAndSlicesChangeIt)
{
    auto a = MakeCloud(42);
    auto b = MakeCloud(42);
    EXPECT_EQ(a->imageBuffer, b->imageBuffer);
    EXPECT_EQ(a->slice % 16, 0);
    // Clouds and clear sky both show, with alpha from the whole formula's range.
    int clear = 0, dense = 0;
    for (uint8_t texel : a->imageBuffer) {
        if (texel < 40) ++clear;
        if (texel > 200) ++dense;
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(dense, 0);
    for (int x : {0, 100, 4000}) {
        EXPECT_GE(a->Noise3(x, 2 * x, a->slice), 0);
        EXPECT_LE(a->Noise3(x, 2 * x, a->slice), 255);
    }
    const std::vector<uint8_t> before = a->imageBuffer;
    a->Update(0.0f);
    EXPECT_EQ(a->imageBuffer, before);  // dt 0 rebuilds nothing
    // One slice takes 1 / 0.00277, about 361 s; the extra second carries the time safely past the
    // boundary.
    a->Update(1.0f / 0.00277f + 1.0f);  // one slice later
    EXPECT_NE(a->imageBuffer, before);
}

TEST(Cloud, DriftAndClearSkyLookup)
{
    auto cloud = MakeCloud(3);
    cloud->Update(10.0f);
    EXPECT_NEAR(cloud->driftU, 0.01665f, 1e-5f);
    EXPECT_NEAR(cloud->driftV, 0.01665f, 1e-5f);
    // Straight down reads the image centre shifted by the drift: 256 x 0.51665 is 132. The mask
    // wraps larger values into the 256 columns.
    const int ix = static_cast<int>(256 * (cloud->driftU + 0.5f)) & 255;
    const int iy = static_cast<int>(256 * (cloud->driftV + 0.5f)) & 255;
    EXPECT_EQ(cloud->ClearSkyAt(Vec3{0, -1, 0}), 255 - cloud->imageBuffer[iy * 256 + ix]);
    // Directions that land on negative texture coordinates wrap into the image: here
    // s = -3.7 + 0.5 - 0.6 / 5.6 x 0.8 and t = -3.2, whose pixels -841 and -819 wrap to
    // column 183 and row 205.
    cloud->driftU = cloud->driftV = -3.7f;
    cloud->imageBuffer.assign(256 * 256, 0);
    // A single marked texel in an empty image proves which one is read: 255 - 200 gives 55, while
    // any other texel would give 255.
    cloud->imageBuffer[205 * 256 + 183] = 200;
    EXPECT_EQ(cloud->ClearSkyAt(Vec3{0.6f, -0.8f, 0}), 55);
    cloud->imageBuffer.assign(256 * 256, 254);
    EXPECT_EQ(cloud->ClearSkyAt(Vec3{0, -1, 0}), 1);
}
