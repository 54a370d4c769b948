// One athlete on the court: its animated body plus the play part - the current and
// the pending order, the action handler that runs the current order every step, the
// planners that choose the stroke clips and their standing and contact points, and
// the skill streaks and shot memory of the computer's rolls.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "sim/athletes/PlayerCommand.h"
#include "world/bodies/BodyModel.h"

class AnimationClip;
class LevelConfig;

constexpr int kShotMemoryKinds = 4;

// The data of one order; which fields a kind reads is told at Player::IssueCommand.
struct CommandRequest {
    int argument = -1;               // gait, shot type, stick bits or receive clip; -1 none
    const Vec3* point = nullptr;     // place or move point, or an aim point
    int16_t clip = -1;               // the command's clip; -1 to choose one
    const Facing* facing = nullptr;  // the clip's facing; null to face the net
    Player* other = nullptr;         // teammate (pass, receive), attacker (block), target (stroke)
    const uint8_t* chained = nullptr;  // the chained byte (pass, receive)
    int gait = 1;                    // stick move only: the gait to move at
};

class Player : public BodyModel {
public:
    explicit Player(uint8_t playerIndex);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Orders. Builds a command of the kind and makes it pending; a command for which
    // no clip is found is dropped. By kind:
    //   CmdPlace     point (null: here), clip, facing
    //   CmdMove      argument = gait, point, clip, facing
    //   CmdAnimate   clip
    //   CmdChase     point = aim point or null
    //   CmdPassTo    other = teammate, chained
    //   CmdStroke    argument = shot type 0..3, other = target athlete or null
    //   CmdReceive   clip (or -1 to plan), facing, point = aim (when planning), chained, other = teammate
    //   CmdBlock     other = the attacker
    //   CmdStickMove argument = stick bits or -1, gait, clip, facing (as IssueStickMove)
    void IssueCommand(uint32_t kind, const CommandRequest& request);
    // Human stick movement (bits of StickBits, -1 for a released stick), issued as a move.
    void IssueStickMove(int stickBits, int gait, int16_t clip, const Facing* clipFacing);

    // Per step
    void Update(float dt);
    // The body's step (animation, pose, parts, hair) with the head turned to the ball.
    void UpdateBody(float dt);
    void Step(float dt) { Update(dt); }
    bool CanAct() const;
    bool HasCommand() const;
    void StopMoveNear(const Player& partner);

    // Ball play
    // Starts a bank clip (a cross-fade when one plays already).
    void PlayAnimation(int slot, const Facing& clipFacing);
    // Starts the run of a move, chase or pass; false when the athlete is there already,
    // gives way to the touch player or has no clip to run with.
    bool StartAction(PlayerCommand& command);
    // The planners fill the command with a clip, standing point and contact point.
    void PlanReception(PlayerCommand& command, const Vec3* aim);
    int ChooseDirectedStroke(int mode, bool limited, const Vec3& aim, const Facing& strokeFacing,
                             PlayerCommand& command);  // the clip, or -1
    // Whether the clip takes the ball (0 when not, else its spare time); fills the command when given.
    float TryStrokeAnimation(int slot, const Facing& strokeFacing, PlayerCommand* command, bool limited);
    void PlanFallbackStroke(PlayerCommand& command);
    int PlanStroke(int shotType, PlayerCommand& command);  // the clip, or -1
    void ChainPassTime(const Player& partner, PlayerCommand& command);
    // An idle computer athlete in front of the touch player steps aside.
    void SupportPartner(Player* touchPlayer);
    void SwitchStroke(int slot);
    // The hand's contact point now, and whether the ball is at the hand this step.
    void HandPoint(Vec3& out) const;
    bool BallAtHand(float dt, Vec3& out);

    // Skill
    bool SkillRoll(int stat, bool rescue);
    void ApplyAimError(int aimKind, Vec3& point, int rows) const;
    float TimingValue(float power) const;
    int EffectiveSkill(int stat) const;  // 0..100
    void ResetSkillStreaks();

    // Queries
    Vec3& Position() { return animator.position; }
    const Vec3& Position() const { return animator.position; }
    const Facing& GetFacing() const { return animator.facing; }
    float GetScale() const { return animator.scale; }
    float SideSignByX() const { return animator.position.x > 0 ? 1.0f : -1.0f; }
    float MaxSlide() const;
    const LevelConfig* Tuning() const;
    Player* Partner() const;
    bool IsHumanDriven() const;
    // The team's receiver, setter or attacker while its first, second or third touch runs.
    Player* TouchPlayer() const;
    bool CrossFadeRunning() const;
    // The clip the athlete plays: the one being cross-faded in while a cross-fade runs
    // (a stroke or block jump that has just begun), else the current one.
    const ClipState& PlayingClip() const { return CrossFadeRunning() ? animator.target : animator.current; }

private:
    using Handler = void (Player::*)(float dt);

    void ActIdle(float dt);
    void ActStep(float dt);
    void ActMove(float dt);
    void ActAnimate(float dt);
    void ActReceive(float dt);
    void ActBlock(float dt);
    void ActStroke(float dt);

    void TakePendingCommand(bool& arrived);
    void ArriveOrStop();
    void StartStrokeClip(bool takeSlot, bool contactGiven);
    void KeepFromNet();
    void SpaceFromPartners();
    float NetLimit() const;
    // The steps of IssueCommand: each completes one kind of order (false drops it).
    void CompletePlace(const CommandRequest& request, PlayerCommand& c);
    void CompleteMove(const CommandRequest& request, PlayerCommand& c);
    bool CompleteChase(const CommandRequest& request, PlayerCommand& c);
    bool CompletePassTo(const CommandRequest& request, PlayerCommand& c);
    bool CompleteReceive(const CommandRequest& request, PlayerCommand& c);  // true: a command stopped
    void ChainReception(const CommandRequest& request, PlayerCommand& c);
    void PlaceReceiveClip(PlayerCommand& c);
    bool CompleteBlock(const CommandRequest& request, PlayerCommand& c);
    bool BlockContact(int slot, const Vec3& stand, Vec3& out) const;
    void StoreCommand(PlayerCommand& command, bool stoppedReceive);

public:
    // State
    uint8_t index;
    PlayerCommand current;
    PlayerCommand pending;
    uint8_t skillStreaks[kSkillStatCount][2];   // attempts, successes
    uint8_t shotMemory[kShotMemoryKinds][2];    // count, far count

private:
    Handler actionHandlers[kCommandKindCount];
};
