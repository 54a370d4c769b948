// What a session asks of the play beyond the chat and the presence notices: on a
// client, the menus follow the host's set-up stage and the match mirrors the host's
// match messages; on the host, the match turns a remote pad's directions by its
// camera and hands a leaving player's athletes to the computer. The menu state and
// the match state each install theirs while they run; the defaults do nothing.
// Every call comes on the game thread, from NetServer::Pump or NetClient::Pump.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

struct NetMessage;

class NetPlayHooks {
public:
    virtual ~NetPlayHooks() = default;

    // Client, menu state: show the screen of the host's stage (0 to 3).
    virtual void ShowStage(uint8_t /*stage*/) {}
    // Client, match state: a checked match message (types 14 and above).
    virtual void ApplyMatchMessage(const NetMessage&) {}
    // Host, match state: the view direction in which remote pads are read.
    virtual Vec3 PadViewDirection() { return Vec3().Set(0.0f, 0.0f, 1.0f); }
    // Host, match state: the athlete driven by that controller goes to the computer.
    virtual void DropRemoteDevice(int /*team*/, uint8_t /*controller*/) {}
};

NetPlayHooks& GetNetPlayHooks();
void SetNetPlayHooks(NetPlayHooks* hooks);
// Puts the defaults back only when these hooks are still the installed ones.
void ClearNetPlayHooks(const NetPlayHooks* hooks);
