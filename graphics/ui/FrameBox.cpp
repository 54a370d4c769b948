/*
 * Builds and draws a panel frame from sixteen vertices and one textured strip. SetTexture takes a
 * share of a cached texture and Layout fills the grid, both needed before Draw. The grid functions
 * stand apart from the class so that other widgets can draw frames from their own vertices.
 */
#include "graphics/ui/FrameBox.h"

#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>

// The strip runs right along the top band, left along the middle and right along the bottom. The
// turns at 3, 7, 11 and 4, 8, 12 are triangles without area, leaving 18 visible ones for the nine
// parts.
const uint8_t kFrameStrip[kFrameStripLength] = {0, 4, 1, 5, 2, 6, 3, 7, 11, 6, 10, 5, 9, 4, 8, 12, 9, 13, 10, 14, 11, 15};

FrameBox::~FrameBox()
{
    if (texture) g_TextureManager.Release(texture);
}

void FrameBox::SetTexture(const char* name)
{
    if (texture) g_TextureManager.Release(texture);
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    texture = g_TextureManager.Get(name, nullptr, false);
}

void FrameBox::Layout(float x0, float y0, float x1, float y1, float corner)
{
    // A corner of 32 pixels gives c = 0.133, and 0.375 * c = 0.05 moves the left edge out by 16
    // pixels.
    const float c = corner / 240.0f;
    const float left = VirtualToDeviceX(x0) - 0.375f * c;
    const float top = VirtualToDeviceY(y0) + 0.5f * c;
    const float right = VirtualToDeviceX(x1) + 0.375f * c;
    const float bottom = VirtualToDeviceY(y1) - 0.5f * c;
    const float xs[4] = {left, left + 0.75f * c, right - 0.75f * c, right};
    const float ys[4] = {top, top - c, bottom + c, bottom};
    FillFrameGrid(vertices, xs, ys);
}

void FrameBox::Draw(uint8_t alpha)
{
    BindTexture(texture);
    glColor4ub(255, 255, 255, alpha);
    DrawGrid();
}

void FrameBox::DrawGrid() const { DrawFrameGrid(vertices); }

void DrawFrameGrid(const VertexT2fV3f* vertices)
{
    UseClientArrays();
    glInterleavedArrays(GL_T2F_V3F, 0, vertices);
    // Both calls draw the same strip; the first also tells GL that the indices lie within 0 to 15.
    if (g_UseDrawRangeElements && glDrawRangeElementsEXT)
        glDrawRangeElementsEXT(GL_TRIANGLE_STRIP, 0, 15, kFrameStripLength, GL_UNSIGNED_BYTE, kFrameStrip);
    else
        glDrawElements(GL_TRIANGLE_STRIP, kFrameStripLength, GL_UNSIGNED_BYTE, kFrameStrip);
}

void FillFrameGrid(VertexT2fV3f* vertices, const float xs[4], const float ys[4])
{
    static const float kCoords[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            vertices[row * 4 + column] = {kCoords[column], kCoords[row], xs[column], ys[row], 0.0f};
}
