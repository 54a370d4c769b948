// The net's shadow strip drawn from the installed data over white sand and read back
// from straight above: the sand is darkened where the tape's and the band's shadows
// fall, and left alone where the sun passes under the net or beside its ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "tests/support/VenueDrawing.h"
#include "world/net/Net.h"

namespace {

constexpr int kSize = 512;
constexpr float kHalfView = 64.0f;  // world units from the centre of the picture to its edge

// Where the shadow of a point of the net's plane (height in play, place along the net)
// falls on the sand, as the strip projects it.
Vec3 ShadowOf(float height, float z)
{
    Vec3 ground;
    ProjectShadowPoint(Vec3{0.0f, height, z}, g_SunDirection, ground);
    return ground;
}

class NetShadowPicture {
public:
    explicit NetShadowPicture(float centreX) : centreX_(centreX) {}

    void Draw(Net& net)
    {
        glViewport(0, 0, kSize, kSize);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // From above: world x to the right, world z up the picture.
        glOrtho(centreX_ - kHalfView, centreX_ + kHalfView, -kHalfView, kHalfView, -100.0, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        glScalef(1.0f, 1.0f, -1.0f);
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        g_GameOptions.shadow = 2;
        net.Draw();
        pixels_.resize(kSize * kSize * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGB, GL_UNSIGNED_BYTE, pixels_.data());
    }

    // The red level of the sand at a ground point (255: untouched).
    int At(const Vec3& ground) const
    {
        const int x = int((ground.x - centreX_ + kHalfView) / (2 * kHalfView) * kSize);
        const int y = int((ground.z + kHalfView) / (2 * kHalfView) * kSize);
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return -1;
        return pixels_[(y * kSize + x) * 3];
    }

private:
    float centreX_;
    std::vector<uint8_t> pixels_;
};

}  // namespace

TEST(NetShadow, DarkensTheSandUnderTheTapeAndTheBandOnly)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    const GameOptions saved = g_GameOptions;
    {
        GlTestWindow window(kSize, kSize);
        ASSERT_TRUE(window.Ok());
        PrepareSceneDrawing(kSize, kSize);
        UseVenueTextureFolders("Camping");
        Net net;
        net.Init();
        ASSERT_NE(net.shadowTexture, nullptr);
        NetShadowPicture picture(ShadowOf(14.0f, 0.0f).x);
        picture.Draw(net);
        EXPECT_TRUE(window.SaveScreenshot("net_shadow_above"));

        // The tape (model 23.1-24.7) and the bottom band (13.5-14.5) shade the sand.
        for (float z : {-30.0f, -5.5f, 0.0f, 20.5f}) {
            EXPECT_LT(picture.At(ShadowOf(23.9f - kNetDrop, z)), 200) << "tape at z " << z;
            EXPECT_LT(picture.At(ShadowOf(14.0f - kNetDrop, z)), 200) << "band at z " << z;
            // Below the band the sun reaches the sand, and above the tape too.
            EXPECT_GT(picture.At(ShadowOf(5.0f, z)), 250) << "under the net at z " << z;
            EXPECT_GT(picture.At(ShadowOf(26.5f, z)), 250) << "above the tape at z " << z;
        }
        // Past the net's ends (it hangs from z -42 to 42) nothing is shaded: no wedge at the posts.
        for (float z : {-44.5f, 44.5f}) {
            for (float height : {3.0f, 15.0f, 20.9f}) {
                EXPECT_GT(picture.At(ShadowOf(height, z)), 250) << "beside the end at z " << z << " height " << height;
            }
        }
        net.Release();
        g_TextureManager.Clear();
    }
    g_GameOptions = saved;
    ASSERT_EQ(chdir(here), 0);
}
