/*
 * Runs a computer match until team 0 is about to strike, then draws that frozen moment twice,
 * without and with the HUD, and counts the pixels that differ. ReadWindow supplies both images and
 * Changed compares them over a rectangle. The match is not stepped between the two draws, so
 * scene, camera and ball stay as they were and the difference comes from the HUD. The drawing
 * works on global options, match setup, current camera and working directory, which the test saves
 * or clears.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/camera/Camera.h"
#include "shell/data/FolderLists.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "simdraw/TeamHudDrawing.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/sim/camera/PlayScene.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

namespace {

constexpr float kStep = 0.0166f;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Pixels of a window region that differ from the same region drawn without the HUD.
int Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Three bytes per pixel, rows of kWidth: pixel (420, 0) starts at byte 1260, pixel (0,
            // 1) at 1920.
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3;
            // The bytes are promoted to int, so the differences can be negative before abs. A
            // summed difference of 30 or less over the three channels does not count as a change.
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30) ++n;
        }
    return n;
}

std::vector<unsigned char> ReadWindow()
{
    std::vector<unsigned char> pixels(kWidth * kHeight * 3);
    // Rows are packed without padding, as the index computation in Changed requires for whatever
    // width is set.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace

// A computer rally stopped as team 0's attacker is about to strike, drawn with the venue,
// net, athletes and ball from a fixed camera, with team 0's HUD on it: the marker under
// the attacker, the landing marker of the ball and the power meter sweeping.
TEST(TeamHudScreenTest, MarkersLandingMarkerAndPowerMeter)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    const GameOptions savedOptions = g_GameOptions;
    const MatchSetup savedSetup = g_MatchSetup;
    {
        // Declared before the window, so it is destroyed after it and the lock covers the window's
        // whole life.
        DisplayLock lock;
        GlTestWindow window(kWidth, kHeight);
        ASSERT_TRUE(window.Ok());
        PrepareSceneDrawing(kWidth, kHeight);
        BuildArenaAndTeamLists(ReadTeamTitle);
        g_GameOptions.shadow = 2;
        ComputerMatch match(31);
        Ball& ball = match.ball;
        PlayScene scene;
        ASSERT_TRUE(scene.Load("City", ball));
        scene.BuildBodies(match.bank.get());

        Team& team = *FindTeam(0);
        Player* attacker = nullptr;
        // At most 14,400 steps of 0.0166 s, about 239 s of play, so a match without an attack ends
        // in a failure and not in an endless loop.
        for (int step = 0; step < 60 * 60 * 4 && !attacker && !match.Ended(); ++step) {
            match.Step(kStep);
            Player* a = team.GetStateId() == kTmOwnThirdTouch ? team.GetAttacker() : nullptr;
            if (a && ball.position.y > 24.0f && std::fabs(ball.position.x - a->Position().x) < 12.0f) attacker = a;
        }
        ASSERT_NE(attacker, nullptr) << "team 0 never attacked";

        Camera camera;
        g_CurrentCamera = &camera;
        const float s = static_cast<float>(team.GetSideSign());
        camera.Set(Vec3{s * 20.0f, 110.0f, 150.0f}, Vec3{0.0f, 0.0f, 5.0f}, 45.0f, 1.0f, 2000.0f);
        scene.Draw(camera, ball);
        // The reference image has to be read before the second draw paints over it.
        const std::vector<unsigned char> bare = ReadWindow();

        TeamHud& hud = team.Hud();
        TeamHudDrawing drawing;
        drawing.LoadArt();
        hud.SetPlayerMarker(attacker, 0, kMarkerUnder);
        hud.markerPulse = 0.0f;
        Vec3 landing;
        landing.Set(-s * 45.0f, 0.0f, 10.0f);
        hud.SetBallTarget(landing);
        hud.StartPowerCharge(1.0f);
        // No HUD update runs here, so the elapsed time is written by hand, after the charge has
        // been started.
        hud.powerElapsed = 0.6f;
        scene.Draw(camera, ball);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        drawing.DrawMarkers(hud);
        // The markers are drawn before this reset; the meter then starts from identity matrices,
        // without the camera's view.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        drawing.DrawPowerMeter(hud);
        EXPECT_TRUE(window.SaveScreenshot("team_hud"));

        const std::vector<unsigned char> shown = ReadWindow();
        // Row 0 is the bottom row in OpenGL, so y from 0 to 50 is the lower edge of the window.
        EXPECT_GT(Changed(shown, bare, 420, 0, 640, 50), 1000);  // the meter at the bottom right
        EXPECT_GT(Changed(shown, bare, 0, 0, kWidth, kHeight), 2500);  // and the markers on the sand
        drawing.Release();
        // The camera is a local of this block, and the global pointer must not outlive it.
        g_CurrentCamera = nullptr;
        scene.Release(ball);
    }
    g_GameOptions = savedOptions;
    g_MatchSetup = savedSetup;
    ASSERT_EQ(chdir(here), 0);
}
