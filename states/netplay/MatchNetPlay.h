// The match state's part of a network session, made at load when a session runs: on
// the host it sends the match to the clients (the simulation's sends through the
// match hooks, the score, ends, referee and cut-scenes once a step) and reads the
// remote pads by its camera; on a client it mirrors the host's match messages and
// sends its local players' pads. It is the session's play hooks while the match runs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/NetMatchBroadcast.h"
#include "net/NetMatchMirror.h"
#include "net/NetPlayHooks.h"
#include "net/match/NetPadSync.h"
#include "states/hooks/PlayMatchHooks.h"

class GameStateInGame;

// The world direction a stick's "up" points to on this screen, by the camera's mode.
Vec3 PadViewDirection(int rallyPhase);

class MatchNetPlay : public NetPlayHooks {
public:
    explicit MatchNetPlay(GameStateInGame& state);
    ~MatchNetPlay() override;

    // Loading: the match hooks the simulation calls (sound, replay, and the network's).
    std::unique_ptr<PlayMatchHooks> MakeMatchHooks(ReplayHooks* replay);
    // Host: which controller drives each athlete (remote athletes 8 to 11).
    void AssignControllers(uint8_t (&devices)[4]);
    // The start-of-match barrier; false on a client whose host never released it.
    bool PassBarrier();

    // Per step
    void BeforeStep(float step);
    void AfterStep(float step);
    // The local player skipped the running cut-scene; true when a peer asked for it.
    void ScriptSkipped();
    bool ScriptStopRequested();
    // Leaving the match.
    void Leave();

    // NetPlayHooks
    void ApplyMatchMessage(const NetMessage& message) override;
    Vec3 PadViewDirection() override;
    void DropRemoteDevice(int team, uint8_t controller) override;

    NetMatchMirror mirror;
    std::unique_ptr<NetMatchBroadcast> broadcast;

private:
    void SyncPads(float step);

    GameStateInGame& state_;
    NetPadSync pads_;
};
