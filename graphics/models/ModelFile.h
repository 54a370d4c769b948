// The static model file (".qmd"): the reader and writer of its layout.
//
// Little-endian, no header:
//   1        submesh count S
//   S times: 2 vertex count V, 2 index count I, V x 32 vertices (u, v, normal, position
//            as floats), I x 2 indices, 4 colour bytes (r, g, b, a), 80 texture name,
//            80 alpha texture name (both NUL-terminated)
#pragma once
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "graphics/models/ModelSubmesh.h"
#include "shell/maths/Maths.h"

#include <vector>

class ModelFile {
public:
    // Reads every submesh and grows box by each position. False when a count does not
    // fit the bytes left, an index count is not a multiple of 3 or an index is not
    // below its vertex count.
    static bool Read(ByteReader& reader, std::vector<ModelSubmesh>& submeshes, Aabb& box);
    // Writes the submeshes as they are in memory; false when there are more than 255
    // of them or a submesh's arrays do not match its counts.
    static bool Write(ByteWriter& writer, const std::vector<ModelSubmesh>& submeshes);
};
