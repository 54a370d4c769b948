// What the HUD reads of the running play state (match or drill), installed by the
// state while it runs.
#pragma once
#include "states/overlays/InterfaceSource.h"

class GameStateParentGame;

class PlayInterfaceSource : public InterfaceSource {
public:
    explicit PlayInterfaceSource(GameStateParentGame& state) : state_(state) {}

    bool IsMatch() const override;
    int GetHudMessage() const override;
    const MatchStatistics* GetStatistics() const override;
    bool GetTrainingCounters(int& triesLeft, int& successes) const override;
    const char* GetTriedCaption() const override;
    const char* GetSuccessCaption() const override;
    bool NoLocalHuman() const override;
    bool ScriptRunning() const override;
    bool IsNetClient() const override;
    bool IsNetHost() const override;
    void SendMenuInGameClosed() override;

private:
    GameStateParentGame& state_;
};
