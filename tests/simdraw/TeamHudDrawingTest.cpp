#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
