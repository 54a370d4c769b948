/*
 * Loads a bone-weighted mesh and makes it usable both for vertex programs and for skinning on the
 * processor. Read parses the file and calls Prepare, which sorts and normalises each vertex's
 * influences, records bone numbers and influence count in influenceData, and uploads the buffers.
 * For the processor route, MakeCpuTarget first gives a Model the same submeshes; SkinOnCpu then
 * rewrites that target's positions and normals from a matrix palette whenever the pose changes.
 * The skinned model itself is not altered by this, so several targets can share it.
 */
#include "graphics/models/SkinnedModel.h"

#include "graphics/models/BodyPalette.h"
#include "shell/settings/GameOptions.h"
#include "graphics/animation/Animator.h"
#include "shell/io/ByteReader.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/GlEntryPoints.h"
#include "shell/display/RenderSwitches.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

constexpr GLsizei kVertexStride = sizeof(SkinnedVertex);

}  // namespace

SkinnedModel::~SkinnedModel() { FreeSubmeshes(); }

// Also zeroes the bone and influence counts, so a model whose reading fails reports itself as
// empty.
void SkinnedModel::FreeSubmeshes()
{
    for (SkinnedSubmesh& submesh : submeshes) {
        if (submesh.vertexBuffer) glDeleteBuffersARB(1, &submesh.vertexBuffer);
        if (submesh.indexBuffer) glDeleteBuffersARB(1, &submesh.indexBuffer);
        if (submesh.texture) g_TextureManager.Release(submesh.texture);
    }
    submeshes.clear();
    submeshCount = 0;
    boneCount = 0;
    maxInfluences = 0;
}

// Parses into a local structure and moves it in only on success; a failure leaves the model empty,
// because the old content is freed first.
bool SkinnedModel::Read(FILE* file, int influenceLimit, bool fixedSkeleton)
{
    FreeSubmeshes();
    const long start = file ? ftell(file) : -1;
    const std::vector<uint8_t> bytes = ByteReader::ReadRest(file);
    ByteReader reader(bytes.data(), bytes.size());
    SkinnedModelData data;
    if (!SkinnedModelFile::Read(reader, fixedSkeleton, data)) return false;
    // ReadRest ran to the end of the file, so the position is put back to the first byte after
    // this model.
    if (start >= 0) fseek(file, start + static_cast<long>(reader.Position()), SEEK_SET);
    for (SkinnedSubmesh& submesh : data.submeshes)
        if (strcasecmp(submesh.textureName, submesh.alphaTextureName) == 0) submesh.alphaTextureName[0] = 0;
    boneCount = data.boneCount;
    std::copy(std::begin(data.boneOffsets), std::end(data.boneOffsets), boneOffsets);
    submeshes = std::move(data.submeshes);
    submeshCount = static_cast<uint8_t>(submeshes.size());
    Prepare(influenceLimit);
    return true;
}

// Must run only once on loaded data: it scales the bone numbers in place, and a second pass would
// scale them again. influenceLimit is held to 1 to 4, so 0 still leaves each vertex one influence.
void SkinnedModel::Prepare(int influenceLimit)
{
    const int limit = std::clamp(influenceLimit, 1, 4);
    maxInfluences = 1;
    for (SkinnedSubmesh& submesh : submeshes) {
        for (int i = 0; i < 4; ++i) submesh.diffuse[i] = submesh.colour[i] / 255.0f;
        submesh.specular[0] = submesh.specular[1] = submesh.specular[2] = 0.5f;
        submesh.specular[3] = 1.0f;
        submesh.texture = submesh.textureName[0]
                              ? g_TextureManager.Get(submesh.textureName, submesh.alphaTextureName, false)
                              : nullptr;
        submesh.influenceData.assign(static_cast<size_t>(submesh.vertexCount) * kInfluenceDataSize, 0);
        for (size_t v = 0; v < submesh.vertices.size(); ++v) {
            SkinInfluence* influences = submesh.vertices[v].influences;
            // Largest weight first, so that cutting at the limit drops the weakest influences;
            // equal weights keep their file order.
            std::stable_sort(influences, influences + 4,
                             [](const SkinInfluence& a, const SkinInfluence& b) { return a.weight > b.weight; });
            uint8_t* data = &submesh.influenceData[v * kInfluenceDataSize];
            for (int k = 0; k < 4; ++k) {
                // The plain number is saved before scaling. Bone 7 is stored as byte 7 for the
                // processor's palette and becomes 28, its first row of four, for the vertex
                // programs.
                data[k] = static_cast<uint8_t>(influences[k].bone);
                influences[k].bone *= 4.0f;
            }
            // The dropped weights are spread over the rest by the division below. With limit 2,
            // weights 0.5, 0.4 and 0.1 become 0.5 and 0.4, their sum is 0.9, and the result is
            // about 0.556 and 0.444.
            for (int k = limit; k < 4; ++k) influences[k].weight = 0.0f;
            const float sum = influences[0].weight + influences[1].weight + influences[2].weight + influences[3].weight;
            if (sum > 0.0f) {
                for (int k = 0; k < 4; ++k) influences[k].weight /= sum;
            } else {
                // No usable weights: the vertex follows its first bone alone.
                influences[0].weight = 1.0f;
                influences[1].weight = influences[2].weight = influences[3].weight = 0.0f;
            }
            // The tests run from the last influence to the first so that the earliest zero
            // decides: weights 0.556, 0.444, 0, 0 take count from 4 to 3 to 2. SkinOnCpu loops
            // only this far.
            int count = 4;
            if (influences[3].weight == 0.0f) count = 3;
            if (influences[2].weight == 0.0f) count = 2;
            if (influences[1].weight == 0.0f) count = 1;
            data[4] = static_cast<uint8_t>(count);
            // The model-wide maximum is the largest count of any vertex, so it can be lower than
            // the limit.
            maxInfluences = std::max<uint8_t>(maxInfluences, static_cast<uint8_t>(count));
        }
        if (g_UseVertexBuffers) {
            glGenBuffersARB(1, &submesh.indexBuffer);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexBuffer);
            glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexCount * 2, submesh.indices.data(),
                            GL_STATIC_DRAW_ARB);
            glGenBuffersARB(1, &submesh.vertexBuffer);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, submesh.vertexBuffer);
            // Static usage suits both buffers, since the bind pose does not change after this. The
            // arrays stay in memory because MakeCpuTarget and SkinOnCpu read them.
            glBufferDataARB(GL_ARRAY_BUFFER_ARB, submesh.vertexCount * kVertexStride, submesh.vertices.data(),
                            GL_STATIC_DRAW_ARB);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        }
    }
}

// Copies only what skinning leaves alone: indices, colours, texture names and texture coordinates.
// Positions and normals stay zero until the first SkinOnCpu.
void SkinnedModel::MakeCpuTarget(Model& target) const
{
    target.AllocateSubmeshes(submeshCount);
    for (int s = 0; s < submeshCount; ++s) {
        const SkinnedSubmesh& source = submeshes[s];
        target.AllocateSubmesh(s, source.vertexCount, source.indexCount);
        ModelSubmesh& made = target.submeshes[s];
        made.indices = source.indices;
        std::copy(std::begin(source.colour), std::end(source.colour), made.colour);
        memcpy(made.textureName, source.textureName, kModelNameSize);
        memcpy(made.alphaTextureName, source.alphaTextureName, kModelNameSize);
        for (size_t v = 0; v < source.vertices.size(); ++v) {
            made.vertices[v].u = source.vertices[v].u;
            made.vertices[v].v = source.vertices[v].v;
        }
    }
    // Passing false keeps the target's vertex arrays for rewriting. Finish also fetches the
    // textures for the target itself, which releases them on its own.
    target.Finish(false);
}

void SkinnedModel::SkinOnCpu(Model& target, const Matrix4* palette, int paletteSize) const
{
    // A palette shorter than boneCount could be indexed past its end, so the target is then left
    // as it was, as it is when the submesh counts differ.
    if (!palette || paletteSize < boneCount || target.submeshCount != submeshCount) return;
    for (int s = 0; s < submeshCount; ++s) {
        const SkinnedSubmesh& source = submeshes[s];
        ModelSubmesh& made = target.submeshes[s];
        if (made.vertices.size() != source.vertices.size()) continue;
        for (size_t v = 0; v < source.vertices.size(); ++v) {
            const SkinInfluence* influences = source.vertices[v].influences;
            const uint8_t* data = &source.influenceData[v * kInfluenceDataSize];
            Vec3 position, normal;
            // data[4] is the influence count and data[k] the unscaled bone number; the influence's
            // own bone field now holds a row number and would pick the wrong matrix.
            for (int k = 0; k < data[4]; ++k) {
                const Matrix4& bone = palette[data[k]];
                Vec3 p, n;
                p.Set(influences[k].x, influences[k].y, influences[k].z);
                n.Set(influences[k].nx, influences[k].ny, influences[k].nz);
                // The first influence sets the sums and the others add to them, the same scheme as
                // in the vertex programs.
                if (k == 0) {
                    bone.SetWeightedPoint(position, p, influences[k].weight);
                    bone.SetWeightedVector(normal, n, influences[k].weight);
                } else {
                    bone.AddWeightedPoint(position, p, influences[k].weight);
                    bone.AddWeightedVector(normal, n, influences[k].weight);
                }
            }
            ModelVertex& out = made.vertices[v];
            out.x = position.x;
            out.y = position.y;
            out.z = position.z;
            out.nx = normal.x;
            out.ny = normal.y;
            out.nz = normal.z;
        }
        // Needed when drawing from buffers, which would otherwise keep showing the previous pose.
        target.UploadVertices(s);
    }
}

// The palette holds the animator's bones alone, so a model with more bones is left unskinned here
// and needs the overload with breast bones.
void SkinnedModel::SkinForAnimator(Model& target, const Animator& animator) const
{
    SkinOnCpu(target, animator.boneMatrices.data(), static_cast<int>(animator.boneMatrices.size()));
}

void SkinnedModel::SkinForAnimator(Model& target, const Animator& animator,
                                   std::span<const Matrix4, 2> breastBones) const
{
    const std::array<Matrix4, kMaxSkinBones> palette = BodyPalette(animator, breastBones);
    // The palette is a local array, which suffices because SkinOnCpu finishes with it before
    // returning.
    SkinOnCpu(target, palette.data(), kMaxSkinBones);
}
