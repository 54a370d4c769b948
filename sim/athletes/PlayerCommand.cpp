/*
 * Fills, copies and serializes the order record that tells an athlete what to do. Reset puts each
 * field into a "nothing chosen" state, and planners then overwrite what their order needs. Write
 * and Read are mirror images: both must walk the fields in the order of the table below, padding
 * included. Clip and target player are held as small numbers, not pointers, so a record means the
 * same on another machine and is resolved through the play bank and the teams when asked for.
 */
#include "sim/athletes/PlayerCommand.h"

#include <cmath>
#include <cstring>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/GaitSpeeds.h"
#include "shell/GameNumbers.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/AthleteWorld.h"

// Wire layout (little-endian):
//  0 u32 kind            4 i16 animation      6 2 padding
//  8 3 f32 facing       20 i32 gait          24 3 f32 target
// 36 3 f32 travelFacing 48 u8 targetPlayer   49 3 padding
// 52 f32 flightTime     56 u8 chained        57 u8 canReach   58 2 padding
// 60 3 f32 contactPoint

namespace {

void PutVec(ByteWriter& out, float x, float y, float z)
{
    out.F32(x);
    out.F32(y);
    out.F32(z);
}

}  // namespace

PlayerCommand::PlayerCommand() { Reset(CmdNone); }

void PlayerCommand::Reset(uint32_t newKind)
{
    kind = newKind;
    animation = kNoClip;
    facing.Reset();
    travelFacing.Reset();
    gait = -1;
    target.Clear();
    contactPoint.Clear();
    targetPlayer = kNoTargetPlayer;
    flightTime = 0.0f;
    chained = 0;
    // Reach is assumed; PlaceReceiveClip clears this when the standing point is too far away.
    canReach = 1;
}

void PlayerCommand::CopyFrom(const PlayerCommand& other) { *this = other; }

void PlayerCommand::CopyBytes(uint8_t* destination, const uint8_t* source)
{
    std::memcpy(destination, source, kPlayerCommandSize);
}

void PlayerCommand::Write(uint8_t* bytes) const
{
    ByteWriter out;
    out.U32(kind);
    // The -1 of "no clip" goes out as 0xFFFF, and Read's cast to int16_t restores it.
    out.U16(static_cast<uint16_t>(animation));
    out.U16(0);
    PutVec(out, facing.x, facing.y, facing.z);
    out.U32(static_cast<uint32_t>(gait));
    PutVec(out, target.x, target.y, target.z);
    PutVec(out, travelFacing.x, travelFacing.y, travelFacing.z);
    out.U8(targetPlayer);
    out.U8(0);
    out.U16(0);
    out.F32(flightTime);
    out.U8(chained);
    out.U8(canReach);
    out.U16(0);
    PutVec(out, contactPoint.x, contactPoint.y, contactPoint.z);
    // The writes above must add up to exactly 72 bytes, and the destination needs room for them.
    std::memcpy(bytes, out.bytes.data(), kPlayerCommandSize);
}

bool PlayerCommand::Read(const uint8_t* bytes)
{
    ByteReader in(bytes, kPlayerCommandSize);
    // Parsing goes into a local, so a refused record leaves this command untouched.
    PlayerCommand c;
    c.kind = in.U32();
    c.animation = static_cast<int16_t>(in.U16());
    in.U16();
    c.facing.x = in.F32(), c.facing.y = in.F32(), c.facing.z = in.F32();
    c.gait = static_cast<int32_t>(in.U32());
    c.target.x = in.F32(), c.target.y = in.F32(), c.target.z = in.F32();
    c.travelFacing.x = in.F32(), c.travelFacing.y = in.F32(), c.travelFacing.z = in.F32();
    c.targetPlayer = in.U8();
    in.U8();
    in.U16();
    c.flightTime = in.F32();
    c.chained = in.U8();
    c.canReach = in.U8();
    in.U16();
    c.contactPoint.x = in.F32(), c.contactPoint.y = in.F32(), c.contactPoint.z = in.F32();
    if (!in.Ok() || c.kind >= kCommandKindCount) return false;
    if (c.animation < -1 || c.animation >= kBankSlotCount) return false;
    // The value 4 passes because it means no target player.
    if (c.gait < -1 || c.gait >= kGaitCount || c.targetPlayer > kNoTargetPlayer) return false;
    if (!Finite(c.facing) || !Finite(c.target) || !Finite(c.travelFacing) || !Finite(c.contactPoint) ||
        !std::isfinite(c.flightTime))
        return false;
    *this = c;
    return true;
}

AnimationClip* PlayerCommand::GetAnimation() const { return PlayBankClip(animation); }

void PlayerCommand::SetTargetPlayer(const Player* player)
{
    if (!player) {
        targetPlayer = kNoTargetPlayer;
        return;
    }
    // Player 1 of the second team becomes 1 + 2 = 3; GetTargetPlayer reverses it with 3 / 2 = 1
    // and 3 % 2 = 1. This relies on index being 0 or 1.
    targetPlayer = static_cast<uint8_t>(player->index + (TeamIndexOf(player) != 0 ? 2 : 0));
}

Player* PlayerCommand::GetTargetPlayer() const
{
    if (targetPlayer >= kNoTargetPlayer) return nullptr;
    return TeamPlayer(targetPlayer / 2, targetPlayer % 2);
}
