// The renderer's feature switches, chosen in the launcher and cleared at start-up
// when the driver lacks a feature; drawing code only tests them.
#pragma once
#include <cstdint>

extern bool g_UseVertexBuffers;
extern bool g_UseTextureCompression;
extern bool g_UseVertexPrograms;
extern bool g_UseDrawRangeElements;
extern int16_t g_TextureQuality;  // 0 high to 3 very low
