/*
 * Places a line of square boxes with matching marks, then draws the boxes in one texture and the
 * marks over them in another.
 */
#include "competition/screens/rows/SetBoxes.h"

#include "graphics/render/RenderHelpers.h"

void LayoutSetBoxes(ScreenQuad* boxes, ScreenQuad* marks, int count, float left, float top)
{
    for (int box = 0; box < count; ++box) {
        const float x = left + kSetBoxStep * box;
        MakeScreenQuad(boxes[box], x, top, x + kSetBoxSize, top + kSetBoxSize, false);
        // The mark takes the whole quad, so both textures land on the same pixels.
        marks[box] = boxes[box];
    }
}

void DrawSetBoxes(const ScreenQuad* boxes, const ScreenQuad* marks, int shown, int won, Texture* boxTexture,
                  Texture* markTexture)
{
    BindTexture(boxTexture);
    for (int box = 0; box < shown; ++box) DrawScreenQuad(boxes[box]);
    BindTexture(markTexture);
    for (int box = 0; box < won; ++box) DrawScreenQuad(marks[box]);
}
