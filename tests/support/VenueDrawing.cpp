/*
 * Draws parts of a venue in a fixed order, leaving OpenGL state behind for the draws that follow.
 * The arena's sea and referee's chair must exist, as they are used unchecked.
 */
#include "tests/support/VenueDrawing.h"

#include <GL/gl.h>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "shell/display/GlExtensions.h"
#include "world/venue/Arena.h"
#include "graphics/textures/TextureManager.h"
#include "world/venue/sea/Sea.h"

#include <string>

void UseVenueTextureFolders(const char* venue)
{
    // Slot 0 holds the venue's own folder, slot 1 the shared one; the names use the game's
    // backslashes.
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(0, ("Palazzetti\\" + std::string(venue) + "\\Textures\\").c_str());
    g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
}

void DrawVenueOpaquePass(Arena& arena, Camera& camera)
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
}

void DrawVenueShorePass(Arena& arena)
{
    UseClientArrays();
    glEnable(GL_BLEND);
    arena.sea->DrawShore();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    arena.DrawShadows();
    // Depth writes must be on again for later draws, and glClear also leaves a masked depth buffer
    // untouched.
    glDepthMask(GL_TRUE);
}
