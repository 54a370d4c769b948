// The match hooks of a network match, laid over the hooks of whatever plays it (the
// play state's on screen, the bare ones headless): on the host the simulation's sends
// (the ball's, the athletes', the HUD's and the referee's) go to the broadcast; on a
// client the ball takes over the mirror's staged hits and body collisions, and the
// client's referee reads the host's results from the mirror.
#pragma once
#include <string>
#include <utility>

#include "net/NetHostMatchSends.h"
#include "net/NetMatchBroadcast.h"
#include "net/NetMatchMirror.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"

template <class Base>
class NetMatchHooksOver : public NetHostMatchSends<Base> {
public:
    // broadcast: the host's sends, null on a client; mirror: the client's copy.
    template <class... BaseArgs>
    NetMatchHooksOver(NetMatchBroadcast* broadcast, NetMatchMirror& mirror, BaseArgs&&... args)
        : NetHostMatchSends<Base>(std::forward<BaseArgs>(args)...), broadcast_(broadcast), mirror_(mirror)
    {}

    // Host: the simulation's sends
    void SendBallHit(const Ball& ball, const Player& hitter) override
    {
        if (broadcast_) broadcast_->SendBallHit(ball, hitter);
    }
    void SendBallBodyCollision(const Ball& ball) override
    {
        if (broadcast_) broadcast_->SendBallBodyCollision(ball);
    }
    void SendBallStatus(const Ball& ball) override
    {
        if (broadcast_) broadcast_->SendBallStatus(ball);
    }
    void UpdateConfirmTimers(float dt) override
    {
        if (broadcast_ && g_Ball) broadcast_->UpdateConfirmTimers(dt, *g_Ball);
    }
    void SendAthleteCommand(const Player& athlete) override
    {
        if (broadcast_ && g_Ball) broadcast_->SendAction(athlete, *g_Ball);
    }
    void SendWaitAnimation(const Player& athlete) override
    {
        if (broadcast_ && g_Ball) broadcast_->SendWaitAnimation(athlete, *g_Ball);
    }

    // Client: the mirror's staged ball and replicated bytes
    bool ApplyBallHit(Ball& ball, Player& hitter) override { return mirror_.ApplyBallHit(ball, hitter); }
    bool ApplyBallCollision(Ball& ball) override { return mirror_.ApplyBallCollision(ball); }
    // One touch phase: the host's ball flags set it, the client's serve and ball advance it.
    int NetTouchPhase() const override { return mirror_.rallyPhase == kNoRallyPhase ? -1 : mirror_.rallyPhase; }
    void SetNetTouchPhase(int phase) override { mirror_.rallyPhase = phase < 0 ? kNoRallyPhase : phase; }
    bool NetPointEnded() const override { return mirror_.pointEnded; }
    void SetNetPointEnded(bool ended) override { mirror_.pointEnded = ended; }
    // What the client's referee plays of the host's (the messages are applied on the
    // game thread, so the mirror's fields need no lock).
    bool TakeNetPointResult(int& reason, int& winner) override { return mirror_.TakePointResult(reason, winner); }
    std::string TakeNetPendingScript() override { return mirror_.TakePendingScript(); }

protected:
    NetServer* SendServer() override { return broadcast_ ? &broadcast_->Server() : nullptr; }

private:
    NetMatchBroadcast* broadcast_;
    NetMatchMirror& mirror_;
};

// A network match with no play state around it (the headless host and client).
using NetMatchHooks = NetMatchHooksOver<MatchHooks>;
