/*
 * Converts between pitch-file bytes and a list of meshes, leaving each record's layout to
 * ArenaMesh. Load gathers the file into memory and passes it to Read, so both apply the same
 * checks. Write produces the layout Read expects, with the header and trailing byte as zeros.
 */
#include "world/venue/PitchFile.h"

#include "platform/Files.h"

bool PitchFile::Read(const uint8_t* data, size_t size, std::vector<ArenaMesh>& meshes)
{
    meshes.clear();
    ByteReader reader(data, size);
    uint8_t skipped[kPitchHeaderSize];
    reader.Bytes(skipped, sizeof skipped);
    const uint8_t count = reader.U8();
    // Tested before the count is used; a count of 0 is valid and gives an empty list.
    if (!reader.Ok()) return false;
    meshes.reserve(count);
    for (int i = 0; i < count; ++i) {
        meshes.emplace_back();
        if (!meshes.back().Read(reader)) {
            meshes.clear();
            return false;
        }
    }
    return true;  // the trailing byte means nothing
}

bool PitchFile::Load(const char* path, std::vector<ArenaMesh>& meshes)
{
    meshes.clear();
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    const std::vector<uint8_t> bytes = ByteReader::ReadRest(file);
    fclose(file);
    return Read(bytes.data(), bytes.size(), meshes);
}

bool PitchFile::Write(ByteWriter& writer, const std::vector<ArenaMesh>& meshes)
{
    // The count is stored in one byte. Both checks run before anything is written, so a refused
    // list adds nothing to the writer.
    if (meshes.size() > 255) return false;
    for (const ArenaMesh& mesh : meshes)
        if (mesh.vertices.size() != mesh.vertexCount || mesh.indices.size() != mesh.indexCount) return false;
    const uint8_t zeros[kPitchHeaderSize] = {};
    writer.Bytes(zeros, sizeof zeros);
    writer.U8(static_cast<uint8_t>(meshes.size()));
    for (const ArenaMesh& mesh : meshes) mesh.Write(writer);
    writer.U8(0);
    return true;
}
