/*
 * Checks on the real image data that the sand spurt differs clearly in brightness from the sand of
 * each venue folder that has a sand.kqt.
 */
#include "graphics/textures/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Mean brightness (0..255) of an image's pixels, weighted by their alpha when it has one.
bool MeanBrightness(const std::string& path, float& mean)
{
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = nullptr;
    if (!Texture::ReadImage(path.c_str(), width, height, channels, pixels)) return false;
    // ReadImage hands over an array that the caller must delete; this frees it on each later
    // return.
    std::unique_ptr<uint8_t[]> owned(pixels);
    double sum = 0, weight = 0;
    for (int i = 0; i < width * height; ++i) {
        const uint8_t* p = pixels + static_cast<size_t>(i) * channels;
        const double w = channels == 4 ? p[3] / 255.0 : 1.0;
        // Channels 0 to 2 are read, so the image needs at least three.
        sum += w * (p[0] + p[1] + p[2]) / 3.0;
        weight += w;
    }
    mean = weight > 0 ? static_cast<float>(sum / weight) : 0.0f;
    // A fully transparent image has no mean.
    return weight > 0;
}

}  // namespace

TEST(WidgetArt, SandSpurtsStandOutFromEveryVenuesSand)
{
    const std::string venues = std::string(DNV_TEST_DATA) + "/Palazzetti";
    float spurt = 0;
    ASSERT_TRUE(MeanBrightness(venues + "/Textures/spurt.kqt", spurt));
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(venues)) {
        const std::filesystem::path sand = entry.path() / "Textures" / "sand.kqt";
        if (!std::filesystem::exists(sand)) continue;
        float mean = 0;
        ASSERT_TRUE(MeanBrightness(sand.string(), mean)) << sand;
        EXPECT_GT(std::abs(spurt - mean), 40.0f) << sand;
        ++checked;
    }
    // Without this, a data folder with no sand files would pass.
    EXPECT_GE(checked, 6);
}
