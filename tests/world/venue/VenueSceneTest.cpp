// Each venue drawn as a match draws it, from a spectator's seat: saved for a person
// to look at, and checked for sky, sand, sea and crowd where they belong.
#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Random.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/GlTestWindow.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/sea/Sea.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Pixel {
    int r, g, b;
};

Pixel ReadAt(int x, int yFromTop)
{
    uint8_t rgb[3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kHeight - 1 - yFromTop, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

class VenueScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->Ok());
        g_UseVertexBuffers = g_UseDrawRangeElements = true;
        g_UseTextureCompression = false;
        g_TextureQuality = 0;
        InitGLExtensions();
        g_DisplayMode.width = kWidth;
        g_DisplayMode.height = kHeight;
        InitAxisVectors();
        InitRenderHelpers();
        g_GameOptions.shadow = 2;
        SeedRandom(5);
    }
    void TearDown() override
    {
        g_TextureManager.Clear();
        window_.reset();
        ASSERT_EQ(chdir(previous_), 0);
    }

    // The match's scene order for what the venue and the net draw.
    void DrawScene(Arena& arena, Net& net, Camera& camera)
    {
        glClearColor(0, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        camera.BeginFrame();
        glMatrixMode(GL_MODELVIEW);
        arena.sea->DrawDeepWater();
        arena.DrawOpaque();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_BLEND);
        EnableLighting();
        arena.refereeChair->Draw();
        UseClientArrays();
        glEnable(GL_BLEND);
        arena.sea->DrawShore();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        arena.DrawShadows();
        glDepthMask(GL_TRUE);
        glEnable(GL_BLEND);
        arena.DrawTransparent();
        EnableLighting();
        net.Draw();
        DisableLighting();
        // The 2D pass.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_ALWAYS);
        UseClientArrays();
        const Vec3 ball{0, 30, 0};
        arena.DrawLensFlare(0.016f, &net, &ball, {});
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }

    std::unique_ptr<GlTestWindow> window_;
    char previous_[4096] = {};
};

const char* const kVenues[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};

}  // namespace

TEST_F(VenueScene, EveryVenueDrawsCourtStandsSkyAndSea)
{
    for (const char* venue : kVenues) {
        SCOPED_TRACE(venue);
        Arena arena;
        ASSERT_TRUE(arena.LoadPitch(venue));
        ASSERT_TRUE(arena.Load(venue));
        ASSERT_NE(arena.crowdTexture, nullptr);
        ASSERT_NE(arena.crowdFrames[2][5], nullptr);
        EXPECT_EQ(arena.sponsorQuadCount, 11u);
        EXPECT_GT(arena.sponsorGlId, 0u);
        EXPECT_LT(arena.firstAlphaMesh, arena.meshCount);
        for (Texture* flare : arena.flareTextures) EXPECT_NE(flare, nullptr);
        g_TextureManager.folderCount = 2;
        g_TextureManager.SetFolder(0, (std::string("Palazzetti\\") + venue + "\\Textures\\").c_str());
        g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
        Net net;
        net.Init();
        ASSERT_NE(net.lowModel, nullptr);
        ASSERT_NE(net.shadowTexture, nullptr);
        arena.BakeChairShadow();
        ASSERT_NE(arena.chairShadow, nullptr);
        arena.sponsorsRunning = 1;
        for (int i = 0; i < 30; ++i) arena.Update(0.1f);  // crowd and boards move
        arena.SetCrowdMood(2);

        Camera camera;
        camera.Set(Vec3{-95, 42, 165}, Vec3{55, 4, -35}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        const std::string name = std::string("venue_") + venue;
        std::string file = name;
        for (char& c : file)
            if (c == ' ') c = '_';
        EXPECT_TRUE(window_->SaveScreenshot(file.c_str()));

        const Pixel sky = ReadAt(320, 8);
        EXPECT_GT(sky.b, sky.r) << "sky at the top";
        const Pixel sand = ReadAt(200, 330);
        EXPECT_GT(sand.r, sand.b) << "sand in front";
        const Pixel sea = ReadAt(600, 190);
        EXPECT_GT(sea.b, sea.r) << "sea on the right";
        camera.Set(Vec3{0, 15, -70}, Vec3{0, 12, -130}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_stand").c_str()));
        net.Release();
    }
}

TEST_F(VenueScene, MenuSeaSwimsWithFish)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Palazzetti\\Textures\\");
    Sea sea;
    sea.Init(nullptr, true);
    ASSERT_NE(sea.waveFrames[7], nullptr);
    ASSERT_NE(sea.fishFrames[10], nullptr);
    for (int i = 0; i < 40; ++i) sea.Update(0.1f, true);
    while (sea.FishCount() < 8) sea.AddFish()->Swim(2.0f);
    Camera camera;
    camera.Set(Vec3{40, 120, 0}, Vec3{115, 0, 0}, 55, 1, 5000);
    glClearColor(0.85f, 0.75f, 0.55f, 1);  // the menu's sand
    glEnable(GL_DEPTH_TEST);
    camera.BeginFrame();
    glMatrixMode(GL_MODELVIEW);
    DisableLighting();
    sea.DrawShore();
    sea.DrawFish();
    EXPECT_TRUE(window_->SaveScreenshot("menu_sea"));
    int orange = 0;
    std::vector<uint8_t> pixels(kWidth * kHeight * 3);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] > 200 && pixels[i + 1] > 100 && pixels[i + 1] < 180 && pixels[i + 2] < 90) ++orange;
    EXPECT_GT(orange, 20) << "fish show";
    sea.Release();
}
