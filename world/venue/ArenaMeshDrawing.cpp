// A pitch mesh's texture, buffers and drawing.
#include "world/venue/ArenaMesh.h"

#include "graphics/textures/TextureManager.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

// Buffers and texture are still zero in a mesh that was moved from or read only for collision, so
// nothing is released for it.
ArenaMesh::~ArenaMesh()
{
    if (vertexBuffer) glDeleteBuffersARB(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffersARB(1, &indexBuffer);
    if (texture) g_TextureManager.Release(texture);
}

void ArenaMesh::FindTexture()
{
    // The pointer is overwritten without a release, so call this once per mesh.
    if (indexCount == 0 || !textureName[0]) return;
    texture = g_TextureManager.Get(textureName, alphaTextureName[0] ? alphaTextureName : nullptr, false);
}

void ArenaMesh::Upload()
{
    if (!g_UseVertexBuffers || vertexCount == 0) return;
    glGenBuffersARB(1, &vertexBuffer);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, vertexBuffer);
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, vertexCount * sizeof(VertexT2fC4ubV3f), vertices.data(), GL_STATIC_DRAW_ARB);
    glGenBuffersARB(1, &indexBuffer);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexBuffer);
    glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexCount * 2, indices.data(), GL_STATIC_DRAW_ARB);
    // Assigning new vectors gives the memory back, which clear would not; from here on the
    // triangles exist only in the GL buffers.
    vertices = std::vector<VertexT2fC4ubV3f>();
    indices = std::vector<uint16_t>();
    // Unbinds both targets, so that later draws from ordinary memory are not read as offsets.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
}

void ArenaMesh::Draw(bool skipCrowd) const
{
    if (indexCount == 0) return;
    if (skipCrowd && IsCrowd()) return;
    if (texture) {
        texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    if (texture && texture->hasAlpha)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, vertexBuffer);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexBuffer);
    }
    // With a buffer bound, null means offset 0 inside it; without one, the arrays in memory are
    // passed. The index source below works the same way.
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, vertexBuffer ? nullptr : vertices.data());
    const void* source = indexBuffer ? nullptr : indices.data();
    // The range's end is inclusive, hence vertexCount - 1. It cannot wrap for a mesh that Read
    // accepted, as any index requires at least one vertex.
    if (g_UseDrawRangeElements && glDrawRangeElementsEXT)
        glDrawRangeElementsEXT(GL_TRIANGLES, 0, vertexCount - 1, indexCount, GL_UNSIGNED_SHORT, source);
    else
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, source);
}
