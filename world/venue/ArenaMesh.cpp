/*
 * Reads, writes and moves one pitch mesh and recognises crowd meshes by name. Read takes the
 * fields in file order and derives the box and the shadow flag, which are not stored in the file.
 * Write emits the same layout from memory.
 */
#include "world/venue/ArenaMesh.h"

#include <strings.h>

#include <cstring>
#include <utility>

ArenaMesh::ArenaMesh() { box.Reset(); }

// Takes the buffers and the texture away from the source, so its destructor does not free what the
// new mesh now owns when a vector moves its meshes.
ArenaMesh::ArenaMesh(ArenaMesh&& other) noexcept
    : box(other.box),
      isShadow(other.isShadow),
      vertexCount(other.vertexCount),
      indexCount(other.indexCount),
      vertices(std::move(other.vertices)),
      indices(std::move(other.indices)),
      vertexBuffer(std::exchange(other.vertexBuffer, 0)),
      indexBuffer(std::exchange(other.indexBuffer, 0)),
      texture(std::exchange(other.texture, nullptr))
{
    memcpy(textureName, other.textureName, sizeof textureName);
    memcpy(alphaTextureName, other.alphaTextureName, sizeof alphaTextureName);
}

bool ArenaMesh::Read(ByteReader& reader)
{
    vertexCount = reader.U16();
    indexCount = reader.U16();
    // Checks the size before allocating: 4 vertices and 6 indices need 96 + 12 = 108 bytes. The
    // names are covered by the later Ok.
    if (!reader.Ok() || indexCount % 3 != 0 || reader.Remaining() < vertexCount * 24u + indexCount * 2u) return false;
    vertices.resize(vertexCount);
    box.Reset();
    for (VertexT2fC4ubV3f& v : vertices) {
        v.s = reader.F32();
        v.t = reader.F32();
        v.r = reader.U8();
        v.g = reader.U8();
        v.b = reader.U8();
        v.a = reader.U8();
        v.x = reader.F32();
        v.y = reader.F32();
        v.z = reader.F32();
        box.Extend(Vec3{v.x, v.y, v.z});
    }
    indices.resize(indexCount);
    for (uint16_t& index : indices) {
        index = reader.U16();
        if (index >= vertexCount) return false;
    }
    reader.Name(textureName, kArenaNameSize);
    reader.Name(alphaTextureName, kArenaNameSize);
    if (!reader.Ok()) return false;
    if (strcasecmp(textureName, alphaTextureName) == 0) alphaTextureName[0] = 0;
    isShadow = strncasecmp(textureName, "ombra", 5) == 0 ? 1 : 0;
    return true;
}

// Has to run before Upload when buffers are in use, since the counts would then describe emptied
// arrays.
void ArenaMesh::Write(ByteWriter& writer) const
{
    writer.U16(vertexCount);
    writer.U16(indexCount);
    for (const VertexT2fC4ubV3f& v : vertices) {
        writer.F32(v.s);
        writer.F32(v.t);
        writer.U8(v.r);
        writer.U8(v.g);
        writer.U8(v.b);
        writer.U8(v.a);
        writer.F32(v.x);
        writer.F32(v.y);
        writer.F32(v.z);
    }
    for (uint16_t index : indices) writer.U16(index);
    writer.Name(textureName, kArenaNameSize);
    writer.Name(alphaTextureName, kArenaNameSize);
}

// Compares only the first 7 characters, ignoring case, so longer names with this beginning match
// too.
bool ArenaMesh::IsCrowd() const { return strncasecmp(textureName, "Pub2-00", 7) == 0; }
