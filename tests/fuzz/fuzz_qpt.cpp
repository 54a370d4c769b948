// Reads arbitrary bytes as a venue's pitch file (no GL: the meshes are never uploaded),
// checks every index and count it kept, and reads back what it writes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "world/venue/PitchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<ArenaMesh> meshes;
    if (!PitchFile::Read(data, size, meshes)) {
        if (!meshes.empty()) abort();
        return 0;
    }
    for (const ArenaMesh& mesh : meshes) {
        if (mesh.vertices.size() != mesh.vertexCount || mesh.indices.size() != mesh.indexCount) abort();
        if (mesh.indexCount % 3 != 0) abort();
        for (uint16_t index : mesh.indices)
            if (index >= mesh.vertexCount) abort();
    }
    ByteWriter writer;
    if (!PitchFile::Write(writer, meshes)) abort();
    std::vector<ArenaMesh> again;
    if (!PitchFile::Read(writer.bytes.data(), writer.bytes.size(), again) || again.size() != meshes.size()) abort();
    for (size_t i = 0; i < meshes.size(); ++i)
        if (again[i].vertexCount != meshes[i].vertexCount || again[i].indices != meshes[i].indices) abort();
    return 0;
}
