/*
 * Converts between the packed model layout and ModelSubmesh lists, field by field, so the file
 * does not depend on how the structs lie in memory. Read checks each submesh's size before
 * allocating its vertices and hands the part after them to ReadSubmeshTail; Write mirrors it
 * through WriteSubmeshTail. A failed Read can leave submeshes and box partly filled, so callers
 * must discard both.
 */
#include "graphics/models/ModelFile.h"

#include "graphics/models/SubmeshTail.h"

namespace {

constexpr size_t kVertexBytes = 32;
constexpr size_t kMaterialBytes = 4 + 2 * kModelNameSize;

}  // namespace

bool ModelFile::Read(ByteReader& reader, std::vector<ModelSubmesh>& submeshes, Aabb& box)
{
    submeshes.clear();
    const int count = reader.U8();
    if (!reader.Ok()) return false;
    submeshes.resize(count);
    for (ModelSubmesh& submesh : submeshes) {
        submesh.vertexCount = reader.U16();
        submesh.indexCount = reader.U16();
        // For 3 vertices and 3 indices this is 96 + 6 + 164 = 266 bytes, so a false count fails
        // here.
        const size_t needed = submesh.vertexCount * kVertexBytes + submesh.indexCount * 2u + kMaterialBytes;
        if (!reader.Ok() || submesh.indexCount % 3 != 0 || reader.Remaining() < needed) return false;
        submesh.vertices.resize(submesh.vertexCount);
        for (ModelVertex& vertex : submesh.vertices) {
            float* fields[] = {&vertex.u, &vertex.v, &vertex.nx, &vertex.ny, &vertex.nz, &vertex.x, &vertex.y, &vertex.z};
            for (float* field : fields) *field = reader.F32();
            Vec3 position;
            position.Set(vertex.x, vertex.y, vertex.z);
            box.Extend(position);
        }
        if (!ReadSubmeshTail(reader, submesh)) return false;
    }
    return reader.Ok();
}

bool ModelFile::Write(ByteWriter& writer, const std::vector<ModelSubmesh>& submeshes)
{
    // Both checks come before the first byte is written, so a refused model adds nothing to the
    // writer.
    if (submeshes.size() > 255) return false;
    for (const ModelSubmesh& submesh : submeshes)
        if (submesh.vertices.size() != submesh.vertexCount || submesh.indices.size() != submesh.indexCount)
            return false;
    writer.U8(static_cast<uint8_t>(submeshes.size()));
    for (const ModelSubmesh& submesh : submeshes) {
        writer.U16(submesh.vertexCount);
        writer.U16(submesh.indexCount);
        for (const ModelVertex& vertex : submesh.vertices) {
            const float fields[] = {vertex.u, vertex.v, vertex.nx, vertex.ny, vertex.nz, vertex.x, vertex.y, vertex.z};
            for (float field : fields) writer.F32(field);
        }
        WriteSubmeshTail(writer, submesh);
    }
    return true;
}
