/*
 * Turns rectangles of the virtual screen into textured strips and draws them. The corners are
 * already in device coordinates, so BeginVirtualScreenDrawing must have made the matrices identity
 * before a quad is drawn.
 */
#include "graphics/render/ScreenQuad.h"

#include "graphics/render/RenderHelpers.h"

#include <GL/gl.h>

ScreenQuad& MakeScreenQuad(ScreenQuad& quad, float x0, float y0, float x1, float y1, bool flipU)
{
    constexpr float kNearEdge = 1.0f / 256.0f;
    constexpr float kFarEdge = 255.0f / 256.0f;
    const float left = VirtualToDeviceX(x0);
    const float right = VirtualToDeviceX(x1);
    const float top = VirtualToDeviceY(y0);
    const float bottom = VirtualToDeviceY(y1);
    // Mirroring swaps only the texture edges; the corners stay in place.
    const float sLeft = flipU ? kFarEdge : kNearEdge;
    const float sRight = flipU ? kNearEdge : kFarEdge;
    // A rectangle from (0, 0) to (320, 240) gives left -1, top 1, right 0 and bottom 0.
    quad.vertices[0] = {sLeft, kNearEdge, left, top, 0.0f};
    quad.vertices[1] = {sLeft, kFarEdge, left, bottom, 0.0f};
    quad.vertices[2] = {sRight, kNearEdge, right, top, 0.0f};
    quad.vertices[3] = {sRight, kFarEdge, right, bottom, 0.0f};
    return quad;
}

void DrawScreenQuad(const ScreenQuad& quad)
{
    UseClientArrays();
    glInterleavedArrays(GL_T2F_V3F, 0, quad.vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void BeginVirtualScreenDrawing()
{
    glMatrixMode(GL_MODELVIEW);
    // The matrices are replaced, not pushed, so later 3D drawing must load its own again.
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
