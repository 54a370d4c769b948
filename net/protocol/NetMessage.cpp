/*
 * Writes and reads the fields of a message byte by byte, so the wire order does not depend on the
 * machine's. The wider numbers are composed from the narrower ones on both sides, down to U8,
 * which alone touches the byte vector for them. Fields have no tags: a reader must use the offsets
 * that follow from the order in which the builder was called.
 */
#include "net/protocol/NetMessage.h"

#include <cstring>

// The bounds test for all the numeric reads; a wider one that runs off the end gets zeros for the
// bytes it lacks.
uint8_t NetMessage::U8(size_t at) const { return at < bytes.size() ? bytes[at] : 0; }

uint16_t NetMessage::U16(size_t at) const { return static_cast<uint16_t>(U8(at) | (U8(at + 1) << 8)); }

uint32_t NetMessage::U32(size_t at) const
{
    return static_cast<uint32_t>(U16(at)) | (static_cast<uint32_t>(U16(at + 2)) << 16);
}

float NetMessage::F32(size_t at) const
{
    uint32_t raw = U32(at);
    float value;
    // Copies the bit pattern unchanged; a numeric cast would convert the value instead.
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

Vec3 NetMessage::V3(size_t at) const
{
    Vec3 v;
    v.x = F32(at);
    v.y = F32(at + 4);
    v.z = F32(at + 8);
    return v;
}

std::string NetMessage::Text(size_t at, size_t width) const
{
    std::string text;
    for (size_t i = 0; i + 1 < width && at + i < bytes.size() && bytes[at + i]; ++i)
        text.push_back(static_cast<char>(bytes[at + i]));
    return text;
}

NetMessageBuilder::NetMessageBuilder(uint32_t type)
{
    // The type fills bytes 0 to 3 and the zero holds byte 4 for the sequence number, so the first
    // field starts at offset 5.
    U32(type);
    U8(0);
}

NetMessageBuilder& NetMessageBuilder::U8(uint8_t value)
{
    bytes_.push_back(value);
    return *this;
}

NetMessageBuilder& NetMessageBuilder::U16(uint16_t value)
{
    U8(static_cast<uint8_t>(value));
    return U8(static_cast<uint8_t>(value >> 8));
}

NetMessageBuilder& NetMessageBuilder::U32(uint32_t value)
{
    U16(static_cast<uint16_t>(value));
    return U16(static_cast<uint16_t>(value >> 16));
}

NetMessageBuilder& NetMessageBuilder::F32(float value)
{
    uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    return U32(raw);
}

NetMessageBuilder& NetMessageBuilder::V3(const Vec3& value)
{
    F32(value.x);
    F32(value.y);
    return F32(value.z);
}

NetMessageBuilder& NetMessageBuilder::Text(const std::string& text, size_t width)
{
    // Leaves room for a zero at the end: "abcdef" in width 4 is written as "abc" and a zero.
    size_t length = text.size() < width ? text.size() : width - 1;
    for (size_t i = 0; i < width; ++i) U8(i < length ? static_cast<uint8_t>(text[i]) : 0);
    return *this;
}

// Takes the bytes as they are, so the caller must already have them in wire order.
NetMessageBuilder& NetMessageBuilder::Raw(const void* data, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
    return *this;
}

std::vector<uint8_t> NetMessageBuilder::Finish(uint8_t sequence)
{
    // Overwrites the placeholder and returns a copy, so the same builder can be finished again
    // with another number.
    bytes_[4] = sequence;
    return bytes_;
}
