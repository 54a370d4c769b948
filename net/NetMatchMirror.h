// A network client's copy of the host's match: the host's match messages (checked
// already, applied on the game thread) move the client's own teams, athletes, ball,
// HUD markers, score and referee, and reach the play state through the rally and
// match hooks (crowd, cut-scenes, replay, sounds, the HUD message). The ball's hits
// and body collisions are staged in the ball and taken over by ApplyBallHit and
// ApplyBallCollision when the client's own athlete or body meets the ball.
#pragma once
#include <cstdint>
#include <string>

struct NetMessage;
class Ball;
class Player;
class Team;
struct PlayerCommand;

constexpr int kNoRallyPhase = 255;  // no rally runs (the host's referee ended the point)

class NetMatchMirror {
public:
    // Match messages
    void Apply(const NetMessage& message);

    // The game thread's take-over of a staged hit or body collision; false when none.
    // toucher is the athlete whose touch slot reached the ball.
    bool ApplyBallHit(Ball& ball, Player& toucher);
    bool ApplyBallCollision(Ball& ball);

    // What the client's referee and camera read
    bool PointEnded() const { return pointEnded; }
    // The end-of-point data of the host's referee, taken once.
    bool TakePointResult(int& reason, int& team);
    // A cut-scene the host started, taken once ("" none).
    std::string TakePendingScript();

    // State (the names of the network client's fields)
    bool pointEnded = false;
    bool matchOver = false;  // a team has won the match (two sets)
    bool pointDataPending = false;
    int pointReason = 0;
    int scoringTeam = 0;
    bool actionsLive = true;
    bool ballDead = true;
    int rallyPhase = kNoRallyPhase;  // 0 the serve, 1 to 3 the touches
    int phaseTeam = 0;
    bool scriptStop = false;
    uint8_t hitSequence = 0;
    int waitingToucher = 2;  // the athlete index whose reach waits for the staged hit; 2 none
    uint8_t collisionSequence = 0;
    std::string pendingScript;
    // Confirmations go back to the host through these (the client's sends).
    void (*sendLockConfirm)(uint8_t sequence) = nullptr;
    void (*sendCollConfirm)(uint8_t sequence) = nullptr;

private:
    void ApplyAction(const NetMessage& message);
    void ApplyActionEffects(Team& team, Player& athlete, int index, const PlayerCommand& pending);
    void ResyncBall(const NetMessage& message);
    void ApplyPlayerStatus(const NetMessage& message);
    void ApplyWaitAnimation(const NetMessage& message);
    void ApplyBall(const NetMessage& message, int type);
    // Strips the flag offsets of the ball value and applies them (first touch, the
    // active athlete's touch slot, the rally phase); false for a value that is no scale.
    bool DecodeBallFlags(const NetMessage& message, Ball& ball, float& scale);
    void LaunchToAttacker(Ball& ball);
    void ApplyHud(const NetMessage& message, int type);
    void ApplyPoints(const NetMessage& message);
};
