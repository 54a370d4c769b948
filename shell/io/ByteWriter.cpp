/*
 * Appends values low byte first to a growing vector, which Save hands over in one piece.
 */
#include "shell/io/ByteWriter.h"

#include "platform/Files.h"

#include <cstring>

void ByteWriter::U16(uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::F32(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    U32(bits);
}

void ByteWriter::Bytes(const void* data, size_t count)
{
    const uint8_t* source = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), source, source + count);
}

void ByteWriter::Name(const char* name, size_t fieldSize)
{
    // Keeps at most fieldSize - 1 characters, so at least one NUL follows; fieldSize must be 1 or
    // more.
    const size_t length = name ? strnlen(name, fieldSize - 1) : 0;
    Bytes(name, length);
    bytes.insert(bytes.end(), fieldSize - length, 0);
}

bool ByteWriter::Save(const char* path) const
{
    AtomicFileWriter writer;
    // Stops at the first failure, so Commit runs only after Write has succeeded.
    return writer.Open(path) && writer.Write(bytes.data(), bytes.size()) && writer.Commit();
}
