// The host's match messages of the team HUDs, the referee and an athlete's status.
#include "graphics/animation/AnimationClip.h"
#include "net/NetServer.h"
#include "net/protocol/NetMsgType.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"

namespace {

// The zero bytes fill offsets 91 to 114, so the clip slot lands at 115 and its time at 117, where
// the receiver's check reads them, and the message reaches its exact 121 bytes.
constexpr size_t kPlStatusReserved = 24;
constexpr uint8_t kTeamNibble = 16;  // TIMEOUTCALLER: team x 16 + time-outs

}  // namespace

void NetServer::SendStartBar(uint8_t team, float period)
{
    NetMessageBuilder b(STARTBAR);
    // Fields follow the five header bytes in call order: the team at 5, the period at 6, ten bytes
    // in all. Adding or reordering one means changing the size table and the range check with it.
    b.U8(team).F32(period);
    Send(0, b);
}

void NetServer::SendStopBar(uint8_t team, uint8_t slot)
{
    NetMessageBuilder b(STOPBAR);
    b.U8(team).U8(slot);
    Send(0, b);
}

void NetServer::SendBallDestOn(uint8_t team, float x, float z)
{
    NetMessageBuilder b(BALLDESTON);
    b.U8(team).F32(x).F32(z);
    Send(0, b);
}

void NetServer::SendBallDestOff(uint8_t team)
{
    NetMessageBuilder b(BALLDESTOFF);
    b.U8(team);
    Send(0, b);
}

void NetServer::SendBallTimer(uint8_t team, float duration)
{
    NetMessageBuilder b(BALLTIMER);
    b.U8(team).F32(duration);
    Send(0, b);
}

void NetServer::SendPlMarker(uint8_t team, uint8_t athlete, uint8_t slot, uint8_t kind)
{
    NetMessageBuilder b(PLMARKER);
    b.U8(athlete).U8(team).U8(slot).U8(kind);  // the athlete comes first on the wire
    Send(0, b);
}

void NetServer::SendHideMarker(uint8_t team, uint8_t slot)
{
    NetMessageBuilder b(HIDEMARKER);
    b.U8(team).U8(slot);
    Send(0, b);
}

void NetServer::SendShowHitter(uint8_t team, uint8_t otherTeamAthlete)
{
    NetMessageBuilder b(SHOWHITTER);
    b.U8(team).U8(otherTeamAthlete);
    Send(0, b);
}

void NetServer::SendHideHitter(uint8_t team)
{
    NetMessageBuilder b(HIDEHITTER);
    b.U8(team);
    Send(0, b);
}

void NetServer::SendRefereeAnim(int16_t bankSlot)
{
    NetMessageBuilder b(REFEREEANIM);
    b.I16(bankSlot);
    Send(0, b);
}

void NetServer::SendPlayFx(uint32_t effect, bool loop)
{
    NetMessageBuilder b(PLAYFX);
    // The loop flag goes out as exactly 1 or 0, since the receiver drops a message with a larger
    // byte.
    b.U32(effect).U8(loop ? 1 : 0);
    Send(0, b);
}

void NetServer::SendTimeoutCaller(uint8_t team, uint8_t timeoutsLeftAfter)
{
    NetMessageBuilder b(TIMEOUTCALLER);
    // The mask keeps a large count from spilling into the team's nibble. Team 1 with 2 time-outs
    // left gives 1 x 16 + 2 = 18, which the receiver splits with >> 4 and & 15.
    b.U8(static_cast<uint8_t>(team * kTeamNibble + (timeoutsLeftAfter & (kTeamNibble - 1))));
    Send(0, b);
}

void NetServer::SendPlStatus(const Player& athlete)
{
    int team = -1;
    // The index alone does not tell which team the athlete is in, so the team is the one whose
    // athlete at that index is this very object.
    for (int t = 0; t < 2 && team < 0; ++t)
        if (Team* candidate = FindTeam(t))
            if (candidate->PlayerByIndex(athlete.index) == &athlete) team = t;
    // An athlete found in neither team has no valid team byte, so nothing is sent.
    if (team < 0) return;
    uint8_t command[kPlayerCommandSize];
    athlete.current.Write(command);
    const uint8_t reserved[kPlStatusReserved] = {};
    // The clip may be null; the message then carries kNoClip and time 0, both of which the
    // receiver's check accepts.
    const AnimationClip* clip = athlete.animator.current.clip;
    NetMessageBuilder b(PLSTATUS);
    b.U8(static_cast<uint8_t>(team))
        .U8(athlete.index)
        .Raw(command, sizeof command)
        .V3(athlete.Position())
        .Raw(reserved, sizeof reserved)
        .I16(static_cast<int16_t>(clip ? clip->slot : kNoClip))
        .F32(clip ? athlete.animator.current.time : 0.0f);
    Send(0, b);
}
