// What the team states and the referee ask of the ball in a rally: who touched it
// last, its flags, its predictions and touch slots, and the pending hit that the
// touching athlete's stroke executes. The play states answer it from the running
// ball (BallRallyBall); rule tests answer it from a scripted ball.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Player;

// Kinds of a pending hit.
enum RallyHitKind : int {
    kRallyHitNone = 0,
    kRallyHitOverNet = 1,   // the serve: (pass height, timing)
    kRallyHitShot = 2,      // (shot kind, power)
    kRallyHitVelocity = 4,
    kRallyHitToPoint = 6,   // (flight time)
};

class RallyBall {
public:
    virtual ~RallyBall() = default;

    // Touches and flags
    virtual Player* LastToucher() const = 0;
    virtual void ForgetLastToucher() = 0;
    virtual int UnderNetSide() const = 0;
    virtual void SetUnderNetSide(int side) = 0;
    virtual bool HasBounced() const = 0;
    virtual void ReleaseTouchSlots() = 0;
    virtual void ReleaseTouchSlot(Player& athlete) = 0;
    virtual void TakeTouchSlot(Player& athlete, bool locked) = 0;
    virtual bool IsReachedBy(const Player& athlete) const = 0;
    virtual void SetAttackerHold(bool on) = 0;

    // Where it is and where it goes (Predict times in real seconds)
    virtual Vec3 Position() const = 0;
    virtual Vec3 Velocity() const = 0;
    virtual Vec3 LandingPoint() = 0;   // predicts again
    virtual float LandingTime() = 0;   // ball-seconds to the landing
    // Mode 1: where and when it comes down through a height; false when it does not.
    virtual bool Predict(int mode, float value, Vec3* point, float* time) = 0;
    virtual bool WillCrossNetLow() const = 0;

    // The pending hit
    virtual void SetPendingHit(Player* athlete, const Vec3& target, int kind, float param1, float param2) = 0;
    virtual int GetPendingHitKind() const = 0;
    virtual Vec3 GetHitTarget() const = 0;
    virtual void GetHitParams(float& param1, float& param2) const = 0;
};

// The ball of the running rally; null outside a match or drill.
RallyBall* GetRallyBall();
void SetRallyBall(RallyBall* ball);
