// Little-endian field-by-field writing of a file's bytes in memory, saved beside the
// target and renamed over it; the writing side of ByteReader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ByteWriter {
public:
    void U8(uint8_t value) { bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void F32(float value);
    void Bytes(const void* data, size_t count);
    // A name in a field of fieldSize bytes, NUL-padded and always terminated.
    void Name(const char* name, size_t fieldSize);
    // Writes the bytes to a file beside the target and renames it over the target.
    bool Save(const char* path) const;

    std::vector<uint8_t> bytes;
};
