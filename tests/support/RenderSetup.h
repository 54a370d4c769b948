// The renderer's set-up of a drawing test under the virtual display, with the
// window's context current.
#pragma once

// Vertex buffers and ranged draws on where the driver allows them (vertex programs
// too when asked; otherwise left as they are), no texture compression, full texture
// quality; then the driver's extensions are read.
void UseTestRenderSwitches(bool vertexPrograms);
// A scene drawn as the match draws it at the window's size: the switches above
// without vertex programs, the display mode, the axis vectors and the render helpers.
void PrepareSceneDrawing(int width, int height);
