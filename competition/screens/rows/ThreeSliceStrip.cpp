/*
 * Builds a textured strip whose two caps keep their width while the middle stretches, and passes
 * it on for drawing.
 */
#include "competition/screens/rows/ThreeSliceStrip.h"

#include "graphics/ui/Button.h"

void FillThreeSliceStrip(VertexT2fV3f (&strip)[kStripVertexCount], float x0, float width, float cap, float top,
                         float bottom)
{
    const float xs[4] = {x0, x0 + cap, x0 + width - cap, x0 + width};
    // Both inner columns share u 0.5, so the middle repeats one texture column at any width.
    const float us[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int k = 0; k < 4; ++k) {
        strip[2 * k] = {us[k], 0.125f, xs[k], top, 0.0f};
        strip[2 * k + 1] = {us[k], 0.875f, xs[k], bottom, 0.0f};
    }
}

void DrawThreeSliceStrip(const VertexT2fV3f (&strip)[kStripVertexCount]) { DrawSkinStrip(strip); }
