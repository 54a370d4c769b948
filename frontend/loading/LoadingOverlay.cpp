/*
 * Draws one loading frame from within the loading work: the overlay's tick decides whether a
 * redraw is due, and the frame then gets its own camera begin and end, matrices and blend state.
 */
#include <GL/gl.h>

#include "frontend/loading/GameLoading.h"
#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

void DrawLoadingOverlay()
{
    if (!g_LoadingOverlay) return;
    g_LoadingOverlay->Tick(0.0f);
    if (!g_LoadingOverlay->NeedsRedraw() || !g_CurrentCamera) return;
    g_CurrentCamera->BeginFrame();
    // With a buffer still bound, GL would read client-side vertex pointers as offsets into it.
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    g_LoadingOverlay->Draw(255, g_GameFont);
    // Queued texts go out while the identity matrices are still in place.
    if (g_GameFont) g_GameFont->DrawQueued();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    g_CurrentCamera->EndFrame();
}
