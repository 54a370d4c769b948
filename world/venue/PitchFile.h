// The venue's pitch file ("Pitch.qpt"): the reader and the writer of its layout.
//
// Little-endian, not scrambled:
//   0   24   not read (zeros)
//   24  1    mesh count M
//   25  ...  M mesh records (see ArenaMesh)
//   end 1    one trailing byte (0), ignored
#pragma once
#include "world/venue/ArenaMesh.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kPitchHeaderSize = 24;

class PitchFile {
public:
    // False (meshes left empty) when any mesh record is invalid or cut short.
    static bool Read(const uint8_t* data, size_t size, std::vector<ArenaMesh>& meshes);
    static bool Load(const char* path, std::vector<ArenaMesh>& meshes);
    // False when there are more than 255 meshes or a mesh's arrays do not match its counts.
    static bool Write(ByteWriter& writer, const std::vector<ArenaMesh>& meshes);
};
