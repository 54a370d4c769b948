// One glyph cell of the font image: its character and its edges in texture
// coordinates, all four divided by the (square) image's width.
#pragma once
#include <cstdint>

struct Glyph {
    uint8_t code = 0;
    float uLeft = 0.0f;
    float vTop = 0.0f;
    float uRight = 0.0f;
    float vBottom = 0.0f;
};
