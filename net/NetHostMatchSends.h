// The host's sends of its team HUDs and its referee's calls, for any match hooks: the
// simulation's HUD setters and referee states call these virtuals on the host, and
// each goes to the server that SendServer names (none: nothing is sent).
#pragma once
#include <cstdint>

#include "net/NetServer.h"
#include "sim/hooks/MatchHooks.h"

template <class Hooks>
class NetHostMatchSends : public Hooks {
public:
    using Hooks::Hooks;

    // Team HUDs
    void SendStartBar(int team, float period) override
    {
        if (NetServer* host = SendServer()) host->SendStartBar(Byte(team), period);
    }
    void SendStopBar(int team, int slot) override
    {
        if (NetServer* host = SendServer()) host->SendStopBar(Byte(team), Byte(slot));
    }
    void SendBallDestOn(int team, float x, float z) override
    {
        if (NetServer* host = SendServer()) host->SendBallDestOn(Byte(team), x, z);
    }
    void SendBallDestOff(int team) override
    {
        if (NetServer* host = SendServer()) host->SendBallDestOff(Byte(team));
    }
    void SendBallTimer(int team, float duration) override
    {
        if (NetServer* host = SendServer()) host->SendBallTimer(Byte(team), duration);
    }
    void SendPlMarker(int team, int athlete, int slot, int kind) override
    {
        if (NetServer* host = SendServer()) host->SendPlMarker(Byte(team), Byte(athlete), Byte(slot), Byte(kind));
    }
    void SendHideMarker(int team, int slot) override
    {
        if (NetServer* host = SendServer()) host->SendHideMarker(Byte(team), Byte(slot));
    }
    void SendShowHitter(int team, int athlete) override
    {
        if (NetServer* host = SendServer()) host->SendShowHitter(Byte(team), Byte(athlete));
    }
    void SendHideHitter(int team) override
    {
        if (NetServer* host = SendServer()) host->SendHideHitter(Byte(team));
    }

    // Referee
    void SendRefereeAnim(int bankSlot) override
    {
        if (NetServer* host = SendServer()) host->SendRefereeAnim(static_cast<int16_t>(bankSlot));
    }
    void SendPlayFx(int effect, bool loop) override
    {
        if (NetServer* host = SendServer()) host->SendPlayFx(static_cast<uint32_t>(effect), loop);
    }
    void SendTimeoutCaller(int team, int timeoutsLeftAfter) override
    {
        if (NetServer* host = SendServer()) host->SendTimeoutCaller(Byte(team), Byte(timeoutsLeftAfter));
    }

protected:
    // The server these sends go through; null while the match sends nothing.
    virtual NetServer* SendServer() = 0;

private:
    static uint8_t Byte(int value) { return static_cast<uint8_t>(value); }
};
