// The row backgrounds of the day and bracket screens: a horizontal strip of eight
// vertices, two caps and a stretched middle, drawn as one triangle strip.
#pragma once
#include "graphics/render/GlVertex.h"

constexpr int kStripVertexCount = 8;

// x0, width and cap along x, top and bottom along y, all in device units. Column k
// (vertices 2k top, 2k+1 bottom) stands at x0, x0 + cap, x0 + width - cap, x0 + width
// with u 0, 0.5, 0.5, 1; v is 0.125 on the top edge and 0.875 on the bottom one.
void FillThreeSliceStrip(VertexT2fV3f (&strip)[kStripVertexCount], float x0, float width, float cap, float top,
                         float bottom);
// Draws the strip with the bound texture in the current colour.
void DrawThreeSliceStrip(const VertexT2fV3f (&strip)[kStripVertexCount]);
