// Text drawn into a Canvas with FreeType and DejaVu Sans Bold, for the pictures that
// carry words (the logos, the team badges).
#pragma once
#include "tools/mkdata/Canvas.h"

// Draws text with its baseline at y, centred on x, glyphs of pixelSize pixels; the
// text is squeezed to maxWidth when wider (0: no limit). False when the font fails.
bool DrawCanvasText(Canvas& canvas, const char* text, float x, float baseline, int pixelSize, CanvasColour colour,
                    float maxWidth = 0);
// The width the text would take at pixelSize.
float CanvasTextWidth(const char* text, int pixelSize);
