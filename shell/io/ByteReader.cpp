/*
 * Decodes little-endian values from a buffer it does not own. Each read asks Take for its bytes
 * first and moves the position only when they are there. A failed read clears ok_, so a caller can
 * read a whole record and test Ok once at the end.
 */
#include "shell/io/ByteReader.h"

#include <cstring>

std::vector<uint8_t> ByteReader::ReadRest(FILE* file)
{
    std::vector<uint8_t> bytes;
    if (!file) return bytes;
    uint8_t chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

bool ByteReader::Take(size_t count)
{
    // position_ never passes size_, so this subtraction cannot wrap, while position_ + count
    // could.
    if (!ok_ || size_ - position_ < count) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t ByteReader::U8()
{
    if (!Take(1)) return 0;
    return data_[position_++];
}

uint16_t ByteReader::U16()
{
    if (!Take(2)) return 0;
    const uint16_t value = static_cast<uint16_t>(data_[position_] | (data_[position_ + 1] << 8));
    position_ += 2;
    return value;
}

uint32_t ByteReader::U32()
{
    if (!Take(4)) return 0;
    uint32_t value = 0;
    // Highest byte first: the bytes 01 02 00 00 give 0x0201, which is 513.
    for (int i = 3; i >= 0; --i) value = (value << 8) | data_[position_ + i];
    position_ += 4;
    return value;
}

float ByteReader::F32()
{
    const uint32_t bits = U32();
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

bool ByteReader::Bytes(void* out, size_t count)
{
    if (!Take(count)) return false;
    memcpy(out, data_ + position_, count);
    position_ += count;
    return true;
}

bool ByteReader::Name(char* out, size_t fieldSize)
{
    if (fieldSize == 0 || !Bytes(out, fieldSize)) {
        if (fieldSize) out[0] = 0;
        return false;
    }
    out[fieldSize - 1] = 0;
    return true;
}
