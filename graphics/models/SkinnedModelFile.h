// The skinned model files (".qhr" with its own bone count, ".qpl" with the fixed
// 18-bone skeleton): the reader and writer of their layout.
//
// Little-endian, no header:
//   1        bone count B (".qhr" only; ".qpl" has 18)
//   1        submesh count S
//   S times: 2 vertex count V, 2 index count I, V x 136 vertices (per influence k:
//            position, bone number, normal, weight as floats; then u, v), I x 2 indices,
//            4 colour bytes, 80 texture name, 80 alpha texture name
//   then     bone offsets: B x 12 (".qhr") or 17 x 12 (".qpl"), 3 floats each; entry
//            k - 1 is bone k's translation from its parent
#pragma once
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "graphics/models/SkinnedModelData.h"

class SkinnedModelFile {
public:
    // False when the bone count is not 1 to 20, a count does not fit the bytes left, an
    // index count is not a multiple of 3, an index is not below its vertex count or an
    // influence names no bone of the model (not a whole number from 0 to B - 1).
    static bool Read(ByteReader& reader, bool fixedSkeleton, SkinnedModelData& out);
    // Writes the data as given (bone numbers as plain numbers); false when it cannot
    // form a valid file (counts, arrays or, with the fixed skeleton, a bone count of 18).
    static bool Write(ByteWriter& writer, bool fixedSkeleton, const SkinnedModelData& data);
};
