// What an athlete asks of the match around it: its team and partner, the team's
// state and control, the ball's predictions and touch slots, and the network
// session. The world in place unless another is installed answers from the teams
// and the ball of the running play state (MatchAthleteWorld); the base answers as
// an empty court does (no team, a ball at rest), and tests install worlds of their own.
#pragma once
#include "shell/maths/Maths.h"

class Player;

class AthleteWorld {
public:
    virtual ~AthleteWorld() = default;

    // The athlete's team
    virtual int TeamIndex(const Player&) const { return 0; }
    virtual float SideSign(const Player&) const { return -1.0f; }
    // The team state id, or on a network client the state the replicated touch
    // phase stands for (0 serve wait 3, 1..3 the touches 4..6).
    virtual int TeamStateId(const Player&) const { return 0; }
    virtual bool TeamSettled(const Player&) const { return true; }
    virtual Player* PlayerByIndex(int /*team*/, int /*index*/) const { return nullptr; }
    virtual Player* PlayerByOrder(const Player&, int /*order*/) const { return nullptr; }
    virtual Player* ActivePlayer(const Player&) const { return nullptr; }
    virtual Player* Receiver(const Player&) const { return nullptr; }
    virtual Player* Setter(const Player&) const { return nullptr; }
    virtual Player* Attacker(const Player&) const { return nullptr; }
    virtual bool AllCpu(const Player&) const { return true; }
    virtual Player* SlotPlayer(const Player&, int /*slot*/) const { return nullptr; }
    virtual bool InterceptFlag(const Player&) const { return false; }
    // A human attacker whose ball went elsewhere: freeze the power meter, mark the
    // landing point and put its control slot into reception.
    virtual void HumanReplan(Player&, const Vec3& /*landing*/) {}
    virtual void ClearStrokeLatch(Player&) {}
    // One of the chase shouts "gmia01".."gmia03" (0..2) of the athlete's voice set.
    virtual void PlayChaseShout(Player&, int /*which*/) {}
    virtual bool TrainingDrill() const { return false; }

    // The ball
    virtual Vec3 BallPosition() const { return Vec3{}; }
    virtual Vec3 BallVelocity() const { return Vec3{}; }
    virtual bool AttackerHold() const { return false; }
    // Whether a teammate of the athlete is yet to play the ball with a hit already given.
    virtual bool TeammateHitPending(const Player&) const { return false; }
    virtual Vec3 LandingPoint() const { return Vec3{}; }
    // Recomputes the landing prediction and gives its point.
    virtual Vec3 PredictLanding() { return LandingPoint(); }
    // Modes as the ball's: 0 rising, 1 falling through height value, 2 at a time.
    // Time in real seconds; false and zeros for "no point".
    virtual bool Predict(int /*mode*/, float /*value*/, Vec3* point, float* time) const
    {
        if (point) point->Clear();
        if (time) *time = 0.0f;
        return false;
    }
    virtual void TakeTouchSlot(Player&, bool /*contactGiven*/) {}
    virtual void ReleaseTouchSlot(Player&) {}
    virtual bool IsReachedBy(const Player&) const { return false; }
    virtual bool HoldsTouchSlot(const Player&) const { return false; }

    // The network session (nothing while none runs)
    virtual void SendSetAction(Player&) {}
    virtual void SendUpdateWaitAnim(Player&) {}
    // The athlete's own lock (MatchLocks::Athlete) by default.
    virtual void LockPlayer(const Player& p);
    virtual void UnlockPlayer(const Player& p);
    virtual void SetNetServePhase() {}
};

// The installed world; never null (the match world when none, or null, was installed).
AthleteWorld& GetAthleteWorld();
void SetAthleteWorld(AthleteWorld* world);

// Shorthands the command record uses.
int TeamIndexOf(const Player* player);
Player* TeamPlayer(int team, int index);
