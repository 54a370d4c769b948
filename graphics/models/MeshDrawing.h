// Drawing steps shared by static and skinned meshes: a submesh's texture and blending,
// and its triangle list from a buffer or from memory.
#pragma once
#include <GL/gl.h>

#include <cstdint>

class Texture;

// Binds the texture (or disables texturing without one) and enables blending when the
// diffuse alpha is below 0.98 or the texture has alpha.
void BindSubmeshTexture(Texture* texture);
void SetSubmeshBlending(Texture* texture, float diffuseAlpha);

// Draws indexCount indices as triangles, from the bound index buffer when indexBuffer
// is not 0, otherwise from indices.
void DrawTriangleList(GLuint indexBuffer, const uint16_t* indices, int indexCount, int vertexCount);
