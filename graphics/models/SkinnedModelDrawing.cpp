// Drawing a skinned model with the skinning vertex programs: the bone palette into the
// program's parameters, then each submesh's attributes and triangles.
#include "graphics/models/SkinnedModel.h"

#include "graphics/animation/Animator.h"
#include "graphics/models/BodyPalette.h"
#include "graphics/models/MeshDrawing.h"
#include "graphics/models/SkinPrograms.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"

#include <cstddef>

namespace {

constexpr GLsizei kVertexStride = sizeof(SkinnedVertex);
// Each of the four influences fills two four-float attributes, 0 to 7 in all, and u, v are
// attribute 8.
constexpr int kAttributeCount = 9;

}  // namespace

void SkinnedModel::Draw(const Matrix4* world, const Matrix4* palette, int paletteSize)
{
    // These checks come before the matrix push, so an early return leaves the matrix stack as it
    // was. A palette longer than the model's bone count is fine: the extra matrices are not
    // uploaded.
    if (!palette || paletteSize < boneCount || maxInfluences < 1 || maxInfluences > 4) return;
    // The table is indexed by influence count less one, so a model with 3 influences uses entry 2.
    const GLuint program = g_SkinPrograms[maxInfluences - 1];
    if (!program) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (world) glMultMatrixf(world->m);
    glBindProgramARB(GL_VERTEX_PROGRAM_ARB, program);
    // Bone i takes parameters 4i to 4i + 3: the three rows of its rotation, picked across the
    // column-major matrix, then its translation. Bone 5 fills 20 to 23, and 20 is the number a
    // prepared influence of bone 5 carries, so this layout and the scaling done in preparing must
    // change together.
    for (int i = 0; i < boneCount; ++i) {
        const float* m = palette[i].m;
        glProgramEnvParameter4fARB(GL_VERTEX_PROGRAM_ARB, 4 * i + 0, m[0], m[4], m[8], 0.0f);
        glProgramEnvParameter4fARB(GL_VERTEX_PROGRAM_ARB, 4 * i + 1, m[1], m[5], m[9], 0.0f);
        glProgramEnvParameter4fARB(GL_VERTEX_PROGRAM_ARB, 4 * i + 2, m[2], m[6], m[10], 0.0f);
        glProgramEnvParameter4fARB(GL_VERTEX_PROGRAM_ARB, 4 * i + 3, m[12], m[13], m[14], 1.0f);
    }
    // The generic attributes alias the conventional arrays a model draw leaves enabled.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    const bool specular = g_GameOptions.specular != 0;
    for (SkinnedSubmesh& submesh : submeshes) {
        BindSubmeshTexture(submesh.texture);
        // The parameter keeps its value in the program between draws, so zeros are written when
        // highlights are off; otherwise the last submesh's colour would stay in force.
        if (specular)
            glProgramLocalParameter4fARB(GL_VERTEX_PROGRAM_ARB, 3, submesh.specular[0], submesh.specular[1],
                                         submesh.specular[2], submesh.specular[3]);
        else
            glProgramLocalParameter4fARB(GL_VERTEX_PROGRAM_ARB, 3, 0.0f, 0.0f, 0.0f, 0.0f);
        SetSubmeshBlending(submesh.texture, submesh.diffuse[3]);
        if (g_UseVertexBuffers) {
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, submesh.vertexBuffer);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexBuffer);
        }
        // Byte offsets into the bound buffer, or addresses in the array in memory.
        auto at = [&submesh](size_t offset) -> const void* {
            if (submesh.vertexBuffer) return reinterpret_cast<const void*>(offset);
            return reinterpret_cast<const char*>(submesh.vertices.data()) + offset;
        };
        // Even attributes hold a position and bone number, odd ones a normal and weight. Attribute
        // 5 starts at byte 80, the normal of influence 2, whose 32 bytes start at 64.
        for (int attribute = 0; attribute < 8; ++attribute)
            glVertexAttribPointerARB(attribute, 4, GL_FLOAT, GL_FALSE, kVertexStride, at(16 * attribute));
        // The texture coordinates follow the four influences of 32 bytes each.
        glVertexAttribPointerARB(8, 2, GL_FLOAT, GL_FALSE, kVertexStride, at(128));
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArrayARB(attribute);
        DrawTriangleList(submesh.indexBuffer, submesh.indices.data(), submesh.indexCount, submesh.vertexCount);
    }
    // The mode is chosen again so that the pop takes back the matrix pushed above, whatever mode
    // the calls in between left.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void SkinnedModel::DrawForAnimator(const Animator& animator)
{
    // The palette holds the animator's 18 matrices, so Draw refuses a 20-bone model here; such a
    // body needs the overload with the breast bones.
    Draw(&animator.world, animator.boneMatrices.data(), static_cast<int>(animator.boneMatrices.size()));
}
void SkinnedModel::DrawForAnimator(const Animator& animator, std::span<const Matrix4, 2> breastBones)
{
    // A local palette is enough, since Draw copies its matrices into program parameters before it
    // returns.
    const std::array<Matrix4, kMaxSkinBones> palette = BodyPalette(animator, breastBones);
    Draw(&animator.world, palette.data(), kMaxSkinBones);
}
