// What the HUD and the cut-scene caption read of the running play state: its HUD
// message, its match statistics, the training counters and the network session's
// rally flags. The default reads the running play state (GetPlayState): the match,
// its HUD message and statistics, no drill counters and no network session; the
// play states install one that also tells the drill's counters and the cut-scenes.
#pragma once
#include <cstdint>

class MatchStatistics;

class InterfaceSource {
public:
    virtual ~InterfaceSource() = default;

    // The play state
    // True in the match state (state id 3), false in training.
    virtual bool IsMatch() const;
    // The HUD message, 0 none, 1 to 12 the GAMEMESS texts; anything else shows nothing.
    virtual int GetHudMessage() const;
    // The match's statistics; null outside a match.
    virtual const MatchStatistics* GetStatistics() const;

    // Training: tries left and successes, and their two captions; false outside a drill.
    virtual bool GetTrainingCounters(int& /*triesLeft*/, int& /*successes*/) const { return false; }
    virtual const char* GetTriedCaption() const { return nullptr; }
    virtual const char* GetSuccessCaption() const { return nullptr; }

    // Network session
    virtual bool IsNetClient() const { return false; }
    virtual bool IsNetHost() const { return false; }
    // The client's play state has no local human (no MENUINGAMEAV notice is sent then).
    virtual bool NoLocalHuman() const { return false; }
    // The client's replicated rally phase (0 the serve) and point-ended byte.
    virtual int NetRallyPhase() const { return -1; }
    virtual bool NetPointEnded() const { return false; }
    // A cut-scene script runs.
    virtual bool ScriptRunning() const { return false; }
    // Tells the peers that this player has left the in-play menu (Interface::Init).
    virtual void SendMenuInGameClosed() {}
};

// The installed source; never null (the default when none, or null, was installed).
InterfaceSource& GetInterfaceSource();
void SetInterfaceSource(InterfaceSource* source);
