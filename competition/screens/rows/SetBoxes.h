// The small boxes beside a row that count a team's won sets or series games: empty
// boxes in a line, 12 pixels square and 13 apart, and a mark over each one won.
#pragma once
#include "graphics/render/ScreenQuad.h"

class Texture;

constexpr float kSetBoxSize = 12.0f;
constexpr float kSetBoxStep = 13.0f;  // from one box's left edge to the next

// Lays count boxes rightwards from (left, top) pixels; each mark covers its box.
void LayoutSetBoxes(ScreenQuad* boxes, ScreenQuad* marks, int count, float left, float top);
// The first shown boxes with boxTexture, then with markTexture the marks of the first
// won (no more than the caller's boxes).
void DrawSetBoxes(const ScreenQuad* boxes, const ScreenQuad* marks, int shown, int won, Texture* boxTexture,
                  Texture* markTexture);
