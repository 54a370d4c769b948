// Reads arbitrary bytes as a static model file (no GL: no buffers, no texture folders),
// writes back what it read and checks every index it kept.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/RenderSwitches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_UseVertexBuffers = false;
    g_TextureManager.folderCount = 0;
    if (size == 0) return 0;
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    Model model;
    const bool ok = model.Read(file, false);
    fclose(file);
    if (!ok) return 0;
    for (const ModelSubmesh& submesh : model.submeshes)
        for (uint16_t index : submesh.indices)
            if (index >= submesh.vertexCount) abort();
    ByteWriter writer;
    if (!ModelFile::Write(writer, model.submeshes)) abort();
    return 0;
}
