// A nine-part panel frame: a 4 x 4 vertex grid drawn as one 22-index strip, the
// corners square tiles of the given size reaching half of it beyond the rectangle,
// the middle texel lines of the texture stretched over the edges and the centre.
#pragma once
#include <cstdint>

#include "graphics/render/GlVertex.h"

class Texture;

constexpr int kFrameStripLength = 22;
extern const uint8_t kFrameStrip[kFrameStripLength];

class FrameBox {
public:
    FrameBox() = default;
    ~FrameBox();  // releases the texture
    FrameBox(const FrameBox&) = delete;
    FrameBox& operator=(const FrameBox&) = delete;

    // From the single search folder "textures\".
    void SetTexture(const char* name);
    void Layout(float x0, float y0, float x1, float y1, float corner);
    // Binds the texture, white at alpha, and draws the frame.
    void Draw(uint8_t alpha);
    // The frame's strip in the current colour, with the texture already bound.
    void DrawGrid() const;

    VertexT2fV3f vertices[16];  // row-major, row 0 at the top
    Texture* texture = nullptr;
};

// Draws a 16-vertex frame grid with the 22-index strip.
void DrawFrameGrid(const VertexT2fV3f* vertices);
// Fills a frame grid from its four column x, four row y (device coordinates) and
// the texture coordinates 0, 0.5, 0.5, 1 on both axes.
void FillFrameGrid(VertexT2fV3f* vertices, const float xs[4], const float ys[4]);
