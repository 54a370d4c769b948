// Little-endian field-by-field reading of a file held in memory, with every read
// checked against the bytes left: a read past the end fails and stays failed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // The rest of an open file from its current position (empty when it cannot be read).
    static std::vector<uint8_t> ReadRest(FILE* file);

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    float F32();
    bool Bytes(void* out, size_t count);
    // A fixed-size name field, always terminated in out (of the field's size).
    bool Name(char* out, size_t fieldSize);

    size_t Remaining() const { return ok_ ? size_ - position_ : 0; }
    size_t Position() const { return position_; }
    bool Ok() const { return ok_; }

private:
    bool Take(size_t count);

    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
    bool ok_ = true;
};
