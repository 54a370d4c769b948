/*
 * Packs a command and a position into one byte block, command first, and unpacks the same layout.
 */
#include "sim/athletes/PlayerAction.h"

#include <cmath>
#include <cstring>

#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

void PlayerAction::CopyFrom(const PlayerAction& other)
{
    command.CopyFrom(other.command);
    position = other.position;
}

void PlayerAction::Write(uint8_t* bytes) const
{
    command.Write(bytes);
    ByteWriter out;
    out.F32(position.x);
    out.F32(position.y);
    out.F32(position.z);
    std::memcpy(bytes + kPlayerCommandSize, out.bytes.data(), 12);
}

bool PlayerAction::Read(const uint8_t* bytes)
{
    ByteReader in(bytes + kPlayerCommandSize, 12);
    Vec3 p;
    p.x = in.F32();
    p.y = in.F32();
    p.z = in.F32();
    // Both halves must pass: a non-finite coordinate returns before anything is written, and
    // position changes only once command.Read has succeeded.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    if (!command.Read(bytes)) return false;
    position = p;
    return true;
}
