/*
 * Sets the global render switches and display size that the renderer's initialisers run under.
 */
#include "tests/support/RenderSetup.h"

#include "graphics/render/RenderHelpers.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/maths/Maths.h"

void UseTestRenderSwitches(bool vertexPrograms)
{
    g_UseVertexBuffers = g_UseDrawRangeElements = true;
    // Passing false does not turn vertex programs off: a switch set by an earlier call in the same
    // process stays on.
    if (vertexPrograms) g_UseVertexPrograms = true;
    g_UseTextureCompression = false;
    g_TextureQuality = 0;
    InitGLExtensions();
}

void PrepareSceneDrawing(int width, int height)
{
    UseTestRenderSwitches(false);
    g_DisplayMode.width = width;
    g_DisplayMode.height = height;
    InitAxisVectors();
    InitRenderHelpers();
}
