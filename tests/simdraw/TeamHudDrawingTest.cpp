#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "shell/data/FolderLists.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "simdraw/TeamHudDrawing.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

// Only the six textures between the first and the last are installed, and no gauge
// model: Release still gives every loaded one back.
TEST(TeamHudDrawingTest, ReleaseGivesBackEveryLoadedTexture)
{
    DisplayLock lock;
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    g_UseTextureCompression = false;
    TempDir dir;
    dir.Enter();
    std::filesystem::create_directories(dir.File("Interface/Textures"));
    const char* const middle[] = {"filler", "player01", "player02", "player03", "player04", "ball"};
    TextureImage image;
    image.width = image.height = 8;
    image.channels = 3;
    image.pixels.assign(8 * 8 * 3, 200);
    for (const char* name : middle)
        ASSERT_TRUE(image.Write(dir.File(std::string("Interface/Textures/") + name + ".kqt").c_str(), 1));

    TeamHudDrawing drawing;
    drawing.LoadArt();
    EXPECT_EQ(drawing.gaugeModel, nullptr);
    EXPECT_EQ(drawing.textures[0], nullptr);
    EXPECT_EQ(drawing.textures[kHudTextureCount - 1], nullptr);
    for (int i = 1; i < kHudTextureCount - 1; ++i)
        EXPECT_NE(drawing.textures[i], nullptr) << i;
    ASSERT_NE(g_TextureManager.head, nullptr);
    drawing.Release();
    EXPECT_EQ(g_TextureManager.head, nullptr);  // nothing is left in the cache
    for (Texture* texture : drawing.textures)
        EXPECT_EQ(texture, nullptr);
    drawing.Release();  // a second call does nothing
    // Loading again over loaded art gives the first set back before taking the second.
    drawing.LoadArt();
    drawing.LoadArt();
    drawing.Release();
    EXPECT_EQ(g_TextureManager.head, nullptr);
    g_TextureManager.Clear();
}

// The bars are ordered farthest first from the eye they are given: from the far
// side of the court the order turns round.
TEST(TeamHudDrawingTest, HeadGaugesSortFarthestFirstFromTheEye)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    const GameOptions savedOptions = g_GameOptions;
    const MatchSetup savedSetup = g_MatchSetup;
    {
        BuildArenaAndTeamLists(ReadTeamTitle);
        ComputerMatch match(31);
        for (int step = 0; step < 120; ++step)
            match.Step(0.0166f);
        Team& team = *FindTeam(0);
        TeamHud& hud = team.Hud();
        const uint8_t defence[2] = {40, 70}, attack[2] = {55, 90};
        hud.SetGaugeValues(defence, attack);

        for (const float x : {-400.0f, 400.0f}) {
            const Vec3 eye{x, 60.0f, 0.0f};
            HeadGauge gauges[4];
            ASSERT_EQ(TeamHudDrawing::CollectHeadGauges(hud, eye, gauges), 4);
            for (int i = 0; i < 4; ++i) {
                const HeadGauge& g = gauges[i];
                const float dx = g.anchor.x + (g.mirrored ? -1.1f : 1.1f) - eye.x;
                const float dy = g.anchor.y - eye.y, dz = g.anchor.z - eye.z;
                EXPECT_FLOAT_EQ(g.key, dx * dx + dy * dy + dz * dz);
                if (i > 0) {
                    EXPECT_GE(gauges[i - 1].key, g.key) << "eye x " << x;
                }
            }
            // Defence blue and attack red for both athletes, at their levels.
            int kinds[3] = {};
            for (const HeadGauge& g : gauges)
                ++kinds[g.kind];
            EXPECT_EQ(kinds[1], 2);
            EXPECT_EQ(kinds[2], 2);
        }
        HeadGauge fromLeft[4], fromRight[4];
        TeamHudDrawing::CollectHeadGauges(hud, Vec3{-400.0f, 60.0f, 0.0f}, fromLeft);
        TeamHudDrawing::CollectHeadGauges(hud, Vec3{400.0f, 60.0f, 0.0f}, fromRight);
        auto barX = [](const HeadGauge& g) { return g.anchor.x + (g.mirrored ? -1.1f : 1.1f); };
        EXPECT_GT(barX(fromLeft[0]), barX(fromLeft[3])) << "seen from the left, a bar on the right comes first";
        EXPECT_LT(barX(fromRight[0]), barX(fromRight[3])) << "and the other way round";
        // Without values there is nothing to draw.
        hud.SetGaugeValues(nullptr, nullptr);
        HeadGauge none[4];
        EXPECT_EQ(TeamHudDrawing::CollectHeadGauges(hud, Vec3{}, none), 0);
    }
    g_GameOptions = savedOptions;
    g_MatchSetup = savedSetup;
    ASSERT_EQ(chdir(here), 0);
}

// The bars are drawn farthest first from where the view's eye stands this frame, not
// from the eye a camera move heads for: with a gauge model larger than the window and
// no depth test, the bar nearest the view's eye is the one left on screen.
TEST(TeamHudDrawingTest, HeadGaugesAreDrawnFromTheViewsEye)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    const GameOptions savedOptions = g_GameOptions;
    const MatchSetup savedSetup = g_MatchSetup;
    {
        DisplayLock lock;
        GlTestWindow window;
        ASSERT_TRUE(window.Ok());
        g_UseVertexBuffers = false;
        g_UseDrawRangeElements = false;
        BuildArenaAndTeamLists(ReadTeamTitle);
        ComputerMatch match(31);
        for (int step = 0; step < 120; ++step) match.Step(0.0166f);
        TeamHud& hud = FindTeam(0)->Hud();
        const uint8_t defence[2] = {60, 60}, attack[2] = {60, 60};
        hud.SetGaugeValues(defence, attack);
        hud.ShowGauges();

        TeamHudDrawing drawing;
        drawing.gaugeModel = new Model;
        drawing.gaugeModel->AllocateSubmeshes(1);
        drawing.gaugeModel->AllocateSubmesh(0, 4, 6);
        ModelSubmesh& quad = drawing.gaugeModel->submeshes[0];
        const float corners[4][2] = {{-2000, -2000}, {2000, -2000}, {2000, 2000}, {-2000, 2000}};
        for (int i = 0; i < 4; ++i) {
            quad.vertices[i].x = corners[i][0];
            quad.vertices[i].y = corners[i][1];
            quad.vertices[i].nz = 1.0f;
        }
        const uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
        std::copy(triangles, triangles + 6, quad.indices.begin());

        const Vec3 viewEye{300.0f, 60.0f, 300.0f}, headingEye{-300.0f, 60.0f, -300.0f};
        HeadGauge fromView[4], fromHeading[4];
        ASSERT_EQ(TeamHudDrawing::CollectHeadGauges(hud, viewEye, fromView), 4);
        ASSERT_EQ(TeamHudDrawing::CollectHeadGauges(hud, headingEye, fromHeading), 4);
        ASSERT_NE(fromView[3].kind, fromHeading[3].kind) << "the two eyes must leave different bars on top";

        Camera camera;
        camera.Set(viewEye, Vec3{0.0f, 0.0f, 0.0f}, 45.0f, 1.0f, 5000.0f);
        camera.blendTo.eye = headingEye;
        camera.BeginFrame();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_2D);
        drawing.DrawOnHeadGauges(hud);
        unsigned char centre[3] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(320, 240, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, centre);
        // Defence bars are blue, attack bars red.
        if (fromView[3].kind == 1) {
            EXPECT_GT(centre[2], 200);
            EXPECT_LT(centre[0], 50);
        } else {
            EXPECT_GT(centre[0], 200);
            EXPECT_LT(centre[2], 50);
        }
        g_CurrentCamera = nullptr;
        drawing.Release();
        hud.SetGaugeValues(nullptr, nullptr);
    }
    g_GameOptions = savedOptions;
    g_MatchSetup = savedSetup;
    ASSERT_EQ(chdir(here), 0);
}

}  // namespace
