// Drawing a static model: each submesh's texture, material and blending, then its
// triangles from the vertex buffers or from memory.
#include "graphics/models/Model.h"

#include "graphics/models/MeshDrawing.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"

namespace {

constexpr float kShininess = 96.0f;
constexpr GLsizei kVertexStride = sizeof(ModelVertex);

// The buffers must be bound before glInterleavedArrays, which ties the pointer to whatever array
// buffer is bound at that moment.
void SetVertexArrays(const ModelSubmesh& submesh)
{
    if (g_UseVertexBuffers) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, submesh.vertexBuffer);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexBuffer);
    }
    // The submesh's own buffer id decides the source: null is offset 0 in its buffer, otherwise
    // the address of its vertices in memory.
    const void* vertices = submesh.vertexBuffer ? nullptr : submesh.vertices.data();
    glInterleavedArrays(GL_T2F_N3F_V3F, kVertexStride, vertices);
}

}  // namespace

// The diffuse colour is set both as current colour and as material, so it applies with lighting
// off or on. The specular option is read on each call; when it is off, a black specular material
// removes the highlight.
void Model::Draw()
{
    static const float kBlack[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const bool specular = g_GameOptions.specular != 0;
    for (ModelSubmesh& submesh : submeshes) {
        BindSubmeshTexture(submesh.texture);
        glColor4fv(submesh.diffuse);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, submesh.diffuse);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular ? submesh.specular : kBlack);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, kShininess);
        SetSubmeshBlending(submesh.texture, submesh.diffuse[3]);
        SetVertexArrays(submesh);
        DrawTriangleList(submesh.indexBuffer, submesh.indices.data(), submesh.indexCount, submesh.vertexCount);
    }
}

// Leaves blending as the caller set it, unlike Draw, and replaces only the colour, so the
// submesh's alpha still reaches the target.
void Model::DrawSilhouette()
{
    for (ModelSubmesh& submesh : submeshes) {
        BindSubmeshTexture(submesh.texture);
        const float black[4] = {0.0f, 0.0f, 0.0f, submesh.diffuse[3]};
        glColor4fv(black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, black);
        SetVertexArrays(submesh);
        DrawTriangleList(submesh.indexBuffer, submesh.indices.data(), submesh.indexCount, submesh.vertexCount);
    }
}
