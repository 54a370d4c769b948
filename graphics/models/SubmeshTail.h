// The end of every submesh record of both model formats: the triangle list, the
// colour and the two texture names.
//
//   I x 2   indices, each below the submesh's vertex count
//   4       colour bytes r, g, b, a
//   80      texture name
//   80      alpha texture name
#pragma once
#include <cstdint>

#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "graphics/models/ModelSubmesh.h"

// False for an index beyond the vertices (the file is then refused).
template <typename Submesh>
bool ReadSubmeshTail(ByteReader& reader, Submesh& submesh)
{
    submesh.indices.resize(submesh.indexCount);
    for (uint16_t& index : submesh.indices) {
        index = reader.U16();
        if (index >= submesh.vertexCount) return false;
    }
    reader.Bytes(submesh.colour, 4);
    reader.Name(submesh.textureName, kModelNameSize);
    reader.Name(submesh.alphaTextureName, kModelNameSize);
    return true;
}

template <typename Submesh>
void WriteSubmeshTail(ByteWriter& writer, const Submesh& submesh)
{
    for (uint16_t index : submesh.indices) writer.U16(index);
    writer.Bytes(submesh.colour, 4);
    writer.Name(submesh.textureName, kModelNameSize);
    writer.Name(submesh.alphaTextureName, kModelNameSize);
}
