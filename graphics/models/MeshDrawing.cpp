/*
 * Sets the texture and blend state of one submesh and issues its indexed draw call, leaving vertex
 * arrays and buffer binding to the caller.
 */
#include "graphics/models/MeshDrawing.h"

#include "graphics/textures/Texture.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

namespace {
// Colour byte 250 gives 0.9804 and counts as opaque; 249 gives 0.9765 and blends.
constexpr float kOpaqueAlpha = 0.98f;
}

void BindSubmeshTexture(Texture* texture)
{
    if (texture)
        texture->Bind();
    else
        glDisable(GL_TEXTURE_2D);
}

void SetSubmeshBlending(Texture* texture, float diffuseAlpha)
{
    if (diffuseAlpha < kOpaqueAlpha || (texture && texture->hasAlpha))
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void DrawTriangleList(GLuint indexBuffer, const uint16_t* indices, int indexCount, int vertexCount)
{
    // With no vertices, vertexCount - 1 would wrap to a huge range end.
    if (indexCount <= 0 || vertexCount <= 0) return;
    // With a buffer bound, null means offset 0 in it.
    const void* source = indexBuffer ? nullptr : indices;
    if (g_UseDrawRangeElements)
        glDrawRangeElementsEXT(GL_TRIANGLES, 0, static_cast<GLuint>(vertexCount - 1), indexCount, GL_UNSIGNED_SHORT,
                               source);
    else
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, source);
}
