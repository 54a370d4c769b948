// What the network code asks of the game, answered by whichever state runs: the menu
// state's or the match state's chat box and presence lists, the set-up lists' sizes
// for the checks of the peers' choices. Installed once at start-up; every call comes
// on the game thread, from the network's Pump.
#pragma once
#include "net/NetGameHooks.h"

class GameNetHooks : public NetGameHooks {
public:
    int RunningState() override;
    void AddChatLine(const char* text) override;
    void NotifyConnect(const char* name) override;
    void NotifyDisconnect(const char* name) override;
    void NotifyLinkFailed(const char* name) override;
    void AddSpeaker(const char* name) override;
    void RemoveSpeaker(const char* name) override;
    void AddMenuingPlayer(const char* name) override;
    void RemoveMenuingPlayer(const char* name) override;
    int TeamCount() override;
    int VenueCount() override;
};

// Installs the game's hooks (AppInit).
void InstallGameNetHooks();
