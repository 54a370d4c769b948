// A textured rectangle of the 640 x 480 virtual screen (y down), four vertices in
// triangle-strip order left-top, left-bottom, right-top, right-bottom, in
// normalised device coordinates.
#pragma once
#include "graphics/render/GlVertex.h"

// The virtual screen's x and y (y down) in normalised device coordinates.
inline float VirtualToDeviceX(float x) { return x / 320.0f - 1.0f; }
inline float VirtualToDeviceY(float y) { return 1.0f - y / 240.0f; }

struct ScreenQuad {
    VertexT2fV3f vertices[4];
};

// x maps to x/320 - 1 and y to 1 - y/240; the texture runs from 1/256 to 255/256
// so that the edges never sample the far border; flipU mirrors it.
ScreenQuad& MakeScreenQuad(ScreenQuad& quad, float x0, float y0, float x1, float y1, bool flipU);
// One strip with the bound texture in the current colour.
void DrawScreenQuad(const ScreenQuad& quad);
// The state the virtual screen is drawn in: identity matrices (the model-view current),
// no lighting, no depth writes, every fragment passing the depth test, alpha blending.
void BeginVirtualScreenDrawing();
