/*
 * Turns a file position or an in-memory layout into submeshes that are ready to draw. Read parses
 * into a local list and replaces the model's own only on success, after which Finish fetches
 * textures, sets materials and makes buffers. For a skinning target the order is
 * AllocateSubmeshes, AllocateSubmesh for each part, Finish(false), then UploadVertices after the
 * vertices change. Both routes first call FreeSubmeshes, which gives back the buffers and texture
 * references held so far.
 */
#include "graphics/models/Model.h"

#include "shell/settings/GameOptions.h"
#include "shell/io/ByteReader.h"
#include "graphics/models/ModelFile.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/GlEntryPoints.h"
#include "shell/display/RenderSwitches.h"

#include <strings.h>

#include <cstring>

namespace {

constexpr GLsizei kVertexStride = sizeof(ModelVertex);

}  // namespace

Model::Model() { box.Reset(); }

Model::~Model() { FreeSubmeshes(); }

void Model::FreeSubmeshes()
{
    for (ModelSubmesh& submesh : submeshes) {
        if (submesh.vertexBuffer) glDeleteBuffersARB(1, &submesh.vertexBuffer);
        if (submesh.indexBuffer) glDeleteBuffersARB(1, &submesh.indexBuffer);
        if (submesh.texture) g_TextureManager.Release(submesh.texture);
    }
    submeshes.clear();
    submeshCount = 0;
}

bool Model::Read(FILE* file, bool isStatic)
{
    FreeSubmeshes();
    box.Reset();
    // ReadRest consumes the rest of the file, so the starting offset is kept to work out where
    // this model ends.
    const long start = file ? ftell(file) : -1;
    const std::vector<uint8_t> bytes = ByteReader::ReadRest(file);
    ByteReader reader(bytes.data(), bytes.size());
    std::vector<ModelSubmesh> read;
    if (!ModelFile::Read(reader, read, box)) {
        // The parser grows box vertex by vertex, so a failure part way can leave it partly filled.
        box.Reset();
        return false;
    }
    // Leaves the file just behind this model, so that data following it can be read next: a start
    // of 100 and 267 parsed bytes give 367.
    if (start >= 0) fseek(file, start + static_cast<long>(reader.Position()), SEEK_SET);
    for (ModelSubmesh& submesh : read) {
        // A model's textures lie in the cache's folders: a name holding a folder
        // separator ("..\\x") would reach elsewhere, and the submesh goes untextured.
        if (strpbrk(submesh.textureName, "/\\")) submesh.textureName[0] = 0;
        if (strpbrk(submesh.alphaTextureName, "/\\")) submesh.alphaTextureName[0] = 0;
        // An alpha name equal to the colour name, ignoring case, is dropped, so the texture is
        // requested without a separate alpha image.
        if (strcasecmp(submesh.textureName, submesh.alphaTextureName) == 0) submesh.alphaTextureName[0] = 0;
    }
    submeshes = std::move(read);
    submeshCount = static_cast<uint8_t>(submeshes.size());
    Finish(isStatic);
    return true;
}

void Model::Finish(bool isStatic)
{
    for (ModelSubmesh& submesh : submeshes) {
        submesh.texture = submesh.textureName[0]
                              ? g_TextureManager.Get(submesh.textureName, submesh.alphaTextureName, false)
                              : nullptr;
        for (int i = 0; i < 4; ++i) submesh.diffuse[i] = submesh.colour[i] / 255.0f;
        submesh.specular[0] = submesh.specular[1] = submesh.specular[2] = 0.5f;
        submesh.specular[3] = 1.0f;
        // Without buffers even a static model keeps its arrays, because drawing then reads them
        // from memory.
        if (!g_UseVertexBuffers) {
            submesh.vertexBuffer = submesh.indexBuffer = 0;
            continue;
        }
        glGenBuffersARB(1, &submesh.vertexBuffer);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, submesh.vertexBuffer);
        glBufferDataARB(GL_ARRAY_BUFFER_ARB, submesh.vertexCount * kVertexStride, submesh.vertices.data(),
                        isStatic ? GL_STATIC_DRAW_ARB : GL_DYNAMIC_DRAW_ARB);
        glGenBuffersARB(1, &submesh.indexBuffer);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexBuffer);
        glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, submesh.indexCount * 2, submesh.indices.data(),
                        GL_STATIC_DRAW_ARB);
        if (isStatic) {
            submesh.vertices = std::vector<ModelVertex>();
            submesh.indices = std::vector<uint16_t>();
        }
    }
    // While a buffer stays bound, GL takes array pointers as offsets into it, which would break
    // later drawing from memory.
    if (g_UseVertexBuffers) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
}

void Model::AllocateSubmeshes(int count)
{
    FreeSubmeshes();
    box.Reset();
    if (count < 0) count = 0;
    // submeshCount is one byte: 256 would be stored as 0 while the vector held 256 entries.
    if (count > 255) count = 255;
    submeshes.resize(count);
    submeshCount = static_cast<uint8_t>(count);
}

void Model::AllocateSubmesh(int index, int vertexCount, int indexCount)
{
    if (index < 0 || index >= submeshCount) return;
    ModelSubmesh& submesh = submeshes[index];
    submesh.vertexCount = static_cast<uint16_t>(vertexCount);
    submesh.indexCount = static_cast<uint16_t>(indexCount);
    submesh.vertices.assign(submesh.vertexCount, ModelVertex{});
    submesh.indices.assign(submesh.indexCount, 0);
}

void Model::UploadVertices(int index)
{
    if (!g_UseVertexBuffers || index < 0 || index >= submeshCount) return;
    ModelSubmesh& submesh = submeshes[index];
    // A static model that was uploaded has dropped its vertices, so the size test keeps the copy
    // from reading an empty array.
    if (!submesh.vertexBuffer || submesh.vertices.size() < submesh.vertexCount) return;
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, submesh.vertexBuffer);
    glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, 0, submesh.vertexCount * kVertexStride, submesh.vertices.data());
}
