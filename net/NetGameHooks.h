// What the network code asks of the running menus or match, which live above it: the
// menu or match state installs an implementation; the defaults answer "nothing runs".
// Every call comes on the game thread, from NetServer::Pump or NetClient::Pump.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

struct NetMessage;

enum NetRunningState : int { kNetNoState = 0, kNetMenuState = 2, kNetMatchState = 3 };

class NetGameHooks {
public:
    virtual ~NetGameHooks() = default;

    // Which state runs: 2 the menu state, 3 the match state, else none.
    virtual int RunningState() { return kNetNoState; }
    // The chat box of the running state.
    virtual void AddChatLine(const char*) {}
    // Presence notices of the running state.
    virtual void NotifyConnect(const char*) {}
    virtual void NotifyDisconnect(const char*) {}
    // Host: the player's link failed (it did not leave); after NotifyDisconnect.
    virtual void NotifyLinkFailed(const char*) {}
    virtual void AddSpeaker(const char*) {}
    virtual void RemoveSpeaker(const char*) {}
    virtual void AddMenuingPlayer(const char*) {}
    virtual void RemoveMenuingPlayer(const char*) {}
    // The client's menus follow the host to this stage (by default through the
    // installed NetPlayHooks, as are the three below).
    virtual void ShowStage(uint8_t stage);
    // Sizes of the lists the choices index.
    virtual int TeamCount() { return 0; }
    virtual int VenueCount() { return 0; }
    // A match message (types 14 and above) for the client's mirror of the match.
    virtual void ApplyMatchMessage(const NetMessage& message);
    // Host: the view direction of the play state's camera by its mode, in which a
    // remote pad's world directions are turned back into stick axes.
    virtual Vec3 PadViewDirection();
    // Host: a remote player's slot went back to computer control.
    virtual void DropRemoteDevice(int team, uint8_t controller);
};

// The installed hooks (the defaults when none is installed).
NetGameHooks& GetNetGameHooks();
// Null puts the defaults back.
void SetNetGameHooks(NetGameHooks* hooks);
