/*
 * Draws a team's HUD in a real OpenGL window and judges it by the pixels read back. Everything is
 * loaded first, then the HUD is put into a chosen moment, and the venue, the athletes, the markers
 * and the meter are drawn in that order. The check counts pixels that differ from the sand colour
 * the window was cleared to. If the venue does not load, the test goes on over plain sand.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/camera/Camera.h"
#include "graphics/textures/TextureManager.h"
#include "world/bodies/BodyLibrary.h"
#include "world/venue/Arena.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "tests/sim/teams/RallyFixture.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "tests/support/VenueDrawing.h"

namespace {

class TeamHudScreenTest : public RallyFixture {};

// Markers under the athletes, the landing marker and the power meter, from a fixed
// camera over the court.
TEST_F(TeamHudScreenTest, MarkersLandingMarkerAndPowerMeter)
{
    // Declared before the window, the lock is released only after the window has been destroyed.
    DisplayLock lock;
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    MakeTeams(0, -1);
    PrepareSceneDrawing(640, 480);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // The loading below uses paths relative to the data folder, so the working directory stays
    // there until the venue is in.
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    TeamHud& hud = teams[0]->Hud();
    hud.LoadArt();
    // Both athletes of the team with their textured bodies, standing in an idle.
    AnimationBank bank;
    bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    // The bodies set the texture search folders for their own files; the venue's
    // boards, loaded as they are drawn, keep the venue's.
    const uint8_t folderCount = g_TextureManager.folderCount;
    char folders[kTextureFolderCount][kTextureFolderSize];
    std::memcpy(folders, g_TextureManager.folders, sizeof folders);
    BodyLibrary bodies;
    bodies.Init(false, false, true);
    for (int slot = 0; slot < 2; ++slot) {
        Player* p = teams[0]->PlayerByIndex(slot);
        p->Build(true, p->info, &bodies, &bank);
        p->team = teams[0];
    }
    g_TextureManager.folderCount = folderCount;
    std::memcpy(g_TextureManager.folders, folders, sizeof folders);
    Arena arena;
    // A venue that fails to load is not a test failure: it only leaves out the backdrop and
    // selects the extra check at the end.
    const bool venue = arena.LoadPitch("City") && arena.Load("City");
    UseVenueTextureFolders("City");
    ASSERT_EQ(chdir(here), 0);

    Player* server = teams[0]->PlayerByIndex(0);
    server->Position().Set(-60.0f, 0.0f, -10.0f);
    teams[0]->PlayerByIndex(1)->Position().Set(-40.0f, 0.0f, 20.0f);
    for (int slot = 0; slot < 2; ++slot) {
        Player* p = teams[0]->PlayerByIndex(slot);
        p->animator.facing.Set(1.0f, 0.0f);  // towards the net
        p->animator.StartClipByIndex(bank.RandomIdleAnimation(true));
        p->UpdateBody(0.0f);
    }
    hud.SetPlayerMarker(server, 0, kMarkerUnder);
    hud.markerPulse = 0.0f;
    Vec3 landing;
    // The athletes stand at x = -60 and -40, so a marker at x = 45 lies across the net from them,
    // in the right half of the picture.
    landing.Set(45.0f, 0.0f, 10.0f);
    hud.SetBallTarget(landing);
    hud.StartPowerCharge(1.0f);
    // The time is written directly instead of being reached through Update: the meter stands 0.4
    // into a sweep of 1.0.
    hud.powerElapsed = 0.4f;

    glViewport(0, 0, 640, 480);
    glClearColor(0.85f, 0.75f, 0.55f, 1.0f);  // sand
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    Camera camera;
    g_CurrentCamera = &camera;
    camera.Set(Vec3{0.0f, 160.0f, 150.0f}, Vec3{0.0f, 0.0f, 0.0f}, 45.0f, 1.0f, 1000.0f);
    glEnable(GL_DEPTH_TEST);
    if (venue) {
        camera.Apply(camera.view);
        DrawVenueOpaquePass(arena, camera);
    }
    // The last component of sun is 0, which makes the light directional. OpenGL transforms it by
    // the modelview matrix current at the glLightfv call, so moving that call relative to the
    // camera set-up changes the light's direction.
    const float sun[4] = {0.48f, 0.6f, 0.64f, 0.0f}, light[4] = {0.9f, 0.9f, 0.88f, 1.0f};
    const float ambient[4] = {0.55f, 0.55f, 0.55f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, sun);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // Normals are brought back to unit length after the modelview transform, so scaling in it does
    // not change the brightness.
    glEnable(GL_NORMALIZE);
    for (int slot = 0; slot < 2; ++slot) {
        Player* p = teams[0]->PlayerByIndex(slot);
        p->UpdateSkeleton();
        p->Draw();
        p->DrawHair();
    }
    // The HUD goes over the finished scene: with these left on, its parts could be hidden by the
    // depth of what is already drawn, or be shaded and fogged.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    hud.DrawMarkers();
    // Both matrices are reset so that the camera's view no longer applies when the meter is drawn.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    hud.DrawPowerMeter();
    EXPECT_TRUE(window.SaveScreenshot("team_hud"));

    std::vector<unsigned char> pixels(640 * 480 * 3);
    // Rows must follow each other without padding to match the index (y * 640 + x) * 3. At 640 * 3
    // = 1920 bytes, a multiple of 4, the default alignment would fit too, but not at every width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    auto changed = [&](int x0, int y0, int x1, int y1) {  // GL rows from the bottom
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = &pixels[(y * 640 + x) * 3];
                // 217, 191 and 140 are the clear colour in bytes, for example 0.85 * 255 = 216.75,
                // so they must change together with glClearColor. One channel more than 20 away is
                // enough to count the pixel.
                if (std::abs(p[0] - 217) > 20 || std::abs(p[1] - 191) > 20 || std::abs(p[2] - 140) > 20)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(changed(420, 0, 640, 50), 1000);  // the meter at the bottom right
    // The venue's own ground would also differ from the sand colour here, so the count says
    // something about the marker only without it.
    if (!venue)
        EXPECT_GT(changed(320, 200, 560, 340), 200);  // the landing marker on the right half
    // Release runs while the window and its context still exist, and the athletes unload before
    // the library behind their bodies is freed. The camera is a local, so the global pointer to it
    // is cleared.
    hud.ReleaseArt();
    for (int slot = 0; slot < 2; ++slot) teams[0]->PlayerByIndex(slot)->Unload();
    bodies.Free();
    g_CurrentCamera = nullptr;
    arena.Release();
    g_TextureManager.Clear();
}

}  // namespace
