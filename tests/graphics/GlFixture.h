// A drawing test's set-up: a hidden window with the game's kind of context, the
// renderer's switches on where the driver allows them, an empty texture cache and a
// temporary working folder for the files a test writes.
#pragma once
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->Ok());
        UseTestRenderSwitches(true);
        folder_.Enter();
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "");
    }

    void TearDown() override { g_TextureManager.Clear(); }

    // Writes a texture file of one colour per channel into the working folder.
    void WriteTexture(const std::string& path, int width, int height, int channels,
                      std::initializer_list<uint8_t> channelValues)
    {
        TextureImage image;
        image.width = static_cast<uint16_t>(width);
        image.height = static_cast<uint16_t>(height);
        image.channels = static_cast<uint8_t>(channels);
        for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), channelValues);
        ASSERT_EQ(image.pixels.size(), static_cast<size_t>(width * height * channels));
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos) MakeDirectories(path.substr(0, slash).c_str());
        ASSERT_TRUE(image.Write(path.c_str(), 3));
    }

    // The colour at a pixel of the back buffer (y up from the bottom).
    void ReadPixel(int x, int y, uint8_t rgb[3])
    {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    }

    std::unique_ptr<GlTestWindow> window_;
    TempDir folder_;
};
