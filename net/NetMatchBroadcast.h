// What the host sends its clients of the match it plays, beside what the simulation
// sends through the match hooks as it happens (athlete commands, ball hits, body
// contacts, the ball after the net, the HUD and the referee's calls): once a step it compares the score, the ends,
// the referee's state and the running cut-scene with what it sent last and sends
// what changed.
#pragma once
#include <cstdint>
#include <string>

class Ball;
class NetServer;
class Player;

class NetMatchBroadcast {
public:
    explicit NetMatchBroadcast(NetServer& server) : server_(server) {}

    // Once a fixed step, after the step (script: the running cut-scene, "" none).
    void Step(const std::string& script);

    // The simulation's sends
    void SendAction(const Player& athlete, const Ball& ball);
    void SendWaitAnimation(const Player& athlete, const Ball& ball);
    void SendBallHit(const Ball& ball, const Player& hitter);
    void SendBallBodyCollision(const Ball& ball);
    void SendBallStatus(const Ball& ball, uint32_t to = 0);
    void UpdateConfirmTimers(float dt, const Ball& ball);
    void SendStopScript();
    // The server it sends through (the HUD's and the referee's sends go straight to it).
    NetServer& Server() { return server_; }

    // What was sent last (for the tests)
    int SentPoints(int team) const { return points_[team]; }

private:
    float BallValueOf(const Ball& ball, float scale) const;
    uint8_t BallFlagsNow() const;
    void SendPoints();

    NetServer& server_;
    int points_[2] = {-1, -1};
    int sets_[2] = {-1, -1};
    int sideSign_ = 0;
    int refereeState_ = 0;
    bool pauseSent_ = false;  // the judgement of the running end-of-point pause went out
    std::string script_;
};
