/*
 * Checks the life of a sand spurt from spawn to landing, first by numbers alone and then by pixels
 * read back from a window. Spawn fills a slot, Update ages it and moves its puff until it lands,
 * and Draw shows slots whose age is above 0. The drawing test depends on that order, and on
 * texture folders and a current camera, which are global state.
 */
#include "world/sand/SandSpurts.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SandSpurts, PublishesItselfWhileItLives)
{
    {
        SandSpurts spurts;
        EXPECT_EQ(GetSandSpurts(), &spurts);
    }
    // Leaving the inner scope destroys the object, which must take back its global pointer or
    // callers would reach a dead one.
    EXPECT_EQ(GetSandSpurts(), nullptr);
}

TEST(SandSpurts, SpawnClampsStrengthAndIgnoresWeakHits)
{
    SandSpurts spurts;
    spurts.Spawn(1, 2, 0.5f);
    EXPECT_FALSE(spurts.slots[0].active);
    // NaN fails every ordered comparison, so a guard that only asked whether the strength is too
    // small would let it through.
    spurts.Spawn(1, 2, std::nanf(""));
    EXPECT_FALSE(spurts.slots[0].active);
    spurts.Spawn(1, 2, 250.0f);
    EXPECT_TRUE(spurts.slots[0].active);
    // 250 is cut to 100, which gives rises of 0.22 x 100 = 22 and 0.07 x 100 = 7.
    EXPECT_FLOAT_EQ(spurts.slots[0].upperRise, 22.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].lowerRise, 7.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].originX, 1.0f);
    EXPECT_FLOAT_EQ(spurts.slots[0].originZ, 2.0f);
}

TEST(SandSpurts, FullTableReusesTheOldestSlot)
{
    SandSpurts spurts;
    for (int i = 0; i < kSpurtSlots; ++i) spurts.Spawn(0, 0, 100);
    spurts.Spawn(5, 5, 100);  // all of age 0: slot 0
    EXPECT_FLOAT_EQ(spurts.slots[0].originX, 5.0f);
    // The ages are all different, and the oldest is neither the first nor the last slot, so
    // picking by position would fail.
    for (int i = 0; i < kSpurtSlots; ++i) spurts.slots[i].age = 0.1f + 0.02f * ((i + 3) % kSpurtSlots);
    // Slot 6 has (6 + 3) % 10 = 9, the greatest age.
    spurts.Spawn(7, 7, 100);
    EXPECT_FLOAT_EQ(spurts.slots[6].originX, 7.0f);
    EXPECT_FLOAT_EQ(spurts.slots[6].age, 0.0f);
}

TEST(SandSpurts, BallisticPathAndEnd)
{
    SandSpurts spurts;
    spurts.Spawn(3, 4, 50);
    spurts.Update(0.1f);
    const SpurtSlot& slot = spurts.slots[0];
    EXPECT_TRUE(slot.active);
    // The upper rise is 0.22 x 50 = 11, so the height is 11 x 0.1 - 49.05 x 0.01 = 0.6095. The
    // size is the gap between the two rises: (11 - 3.5) x 0.1 = 0.75.
    EXPECT_NEAR(slot.centreY, 0.6095f, 1e-4f);
    EXPECT_NEAR(slot.size, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(slot.centreX, 3.0f);
    EXPECT_FLOAT_EQ(slot.centreZ, 4.0f);
    // Strength 50 lands after 0.22 x 50 / 49.05 s, about 0.224 s.
    spurts.Update(0.12f);
    EXPECT_TRUE(slot.active);
    spurts.Update(0.01f);
    EXPECT_FALSE(slot.active);
}

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "tests/support/GlTestWindow.h"

#include <GL/gl.h>

#include <string>

namespace {

int LitPixels()
{
    std::vector<unsigned char> pixels(640 * 480 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int lit = 0;
    // The picture is cleared to black, so a bright red channel can only come from a puff.
    for (size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] > 100) ++lit;
    return lit;
}

}  // namespace

TEST(SandSpurtsGl, DrawsLivePuffsFromTheVenueTextureButNotFreshOnes)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    InitAxisVectors();
    InitRenderHelpers();
    const std::string shared = std::string(DNV_TEST_DATA) + "/Palazzetti/Textures/";
    // Init writes folder 0, so the shared folder goes into 1 and the count has to cover both.
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(1, shared.c_str());
    {
        SandSpurts spurts;
        spurts.Init("Camping");
        ASSERT_NE(spurts.texture, nullptr);  // found in the shared venue folder
        Camera camera;
        Vec3 eye, target;
        eye.Set(0, 5, 30);
        target.Set(0, 0, 0);
        camera.Set(eye, target, 45, 1, 5000);
        glClearColor(0, 0, 0, 1);
        camera.BeginFrame();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);

        spurts.Spawn(0, 0, 100);
        SpurtSlot& fresh = spurts.slots[0];
        fresh.centreY = 2.0f;  // a puff that would show, but of age 0
        fresh.size = 3.0f;
        spurts.Draw();
        EXPECT_EQ(LitPixels(), 0);  // age 0: not drawn
        // Update replaces the height and size set by hand: at strength 100 the height becomes 22 x
        // 0.15 - 49.05 x 0.0225, about 2.2, well before the landing at about 0.45 s.
        spurts.Update(0.15f);
        spurts.Draw();
        EXPECT_GT(LitPixels(), 50);
        EXPECT_EQ(g_SpriteVertexCount, 0);
        spurts.Release();
        EXPECT_EQ(spurts.texture, nullptr);

        // Without a camera no puff is queued.
        g_CurrentCamera = nullptr;
        // The slot is still live with an age above 0, so only the absent camera can keep the
        // vertex count at 0.
        spurts.DrawSpurt(spurts.slots[0]);
        EXPECT_EQ(g_SpriteVertexCount, 0);
        g_CurrentCamera = &camera;
    }
    g_TextureManager.Clear();
}

TEST(SandSpurts, InitWithoutAVenueNameSearchesAnEmptyName)
{
    SandSpurts spurts;
    // Marked live by hand to show that Init empties the slots.
    spurts.slots[3].active = 1;
    g_TextureManager.folderCount = 1;  // the folder Init sets only
    spurts.Init(nullptr);
    EXPECT_STREQ(g_TextureManager.folders[0], "Palazzetti\\\\Textures\\");
    EXPECT_FALSE(spurts.slots[3].active);
    spurts.Release();
}
