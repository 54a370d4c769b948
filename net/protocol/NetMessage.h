// One message of a session as bytes, with the sender's player id: built field by field
// in the wire order (little-endian, packed) and read back by offset. Reads past the
// end give 0, but a message reaches its readers only after CheckNetMessage passed it,
// so every offset its type has is inside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/maths/Maths.h"

struct NetMessage {
    // Reading
    uint32_t Type() const { return U32(0); }
    uint8_t Sequence() const { return U8(4); }
    uint8_t U8(size_t at) const;
    uint16_t U16(size_t at) const;
    int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(size_t at) const;
    float F32(size_t at) const;
    Vec3 V3(size_t at) const;
    // A text field of width bytes: up to its first zero, or width - 1 characters at most.
    std::string Text(size_t at, size_t width) const;
    const uint8_t* At(size_t at) const { return bytes.data() + at; }

    uint32_t sender = 0;  // player id of the sender as the transport gives it
    std::vector<uint8_t> bytes;
};

// Builds one message: the header's type, then the fields in order; Finish writes the
// sequence number.
class NetMessageBuilder {
public:
    explicit NetMessageBuilder(uint32_t type);
    NetMessageBuilder& U8(uint8_t value);
    NetMessageBuilder& U16(uint16_t value);
    NetMessageBuilder& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    NetMessageBuilder& U32(uint32_t value);
    NetMessageBuilder& F32(float value);
    NetMessageBuilder& V3(const Vec3& value);
    // Writes at most width - 1 characters, zero-filled to width.
    NetMessageBuilder& Text(const std::string& text, size_t width);
    NetMessageBuilder& Raw(const void* data, size_t size);
    std::vector<uint8_t> Finish(uint8_t sequence);

private:
    std::vector<uint8_t> bytes_;
};
