// Vertex records in the layouts of glInterleavedArrays that the 2D drawing uses:
// GL_T2F_V3F for skins, frames and screen quads, GL_T2F_C4UB_V3F for glyphs and
// sprites. They are handed to GL as they are, so their size is fixed.
#pragma once
#include <cstdint>

struct VertexT2fV3f {
    float s = 0.0f, t = 0.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
static_assert(sizeof(VertexT2fV3f) == 20);

struct VertexT2fC4ubV3f {
    float s = 0.0f, t = 0.0f;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
static_assert(sizeof(VertexT2fC4ubV3f) == 24);
