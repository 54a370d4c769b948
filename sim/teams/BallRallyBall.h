// The running ball as the rally sees it.
#pragma once
#include "sim/teams/RallyBall.h"

class Ball;

// Binds the RallyBall interface to one Ball for the adapter's whole life; the reference cannot be
// pointed at another ball, so a new ball needs a new adapter.
class BallRallyBall : public RallyBall {
public:
    explicit BallRallyBall(Ball& runningBall) : ball(runningBall) {}

    Player* LastToucher() const override;
    void ForgetLastToucher() override;
    int UnderNetSide() const override;
    void SetUnderNetSide(int side) override;
    bool HasBounced() const override;
    void ReleaseTouchSlots() override;
    void ReleaseTouchSlot(Player& athlete) override;
    void TakeTouchSlot(Player& athlete, bool locked) override;
    bool IsReachedBy(const Player& athlete) const override;
    void SetAttackerHold(bool on) override;
    Vec3 Position() const override;
    Vec3 Velocity() const override;
    // Not const, because the call makes the ball run its landing prediction again.
    Vec3 LandingPoint() override;
    float LandingTime() override;
    bool Predict(int mode, float value, Vec3* point, float* time) override;
    bool WillCrossNetLow() const override;
    void SetPendingHit(Player* athlete, const Vec3& target, int kind, float param1, float param2) override;
    int GetPendingHitKind() const override;
    Vec3 GetHitTarget() const override;
    void GetHitParams(float& param1, float& param2) const override;

private:
    // Not owned, so the ball must outlive this object. Constness stops at the reference: a const
    // method here could still change the ball.
    Ball& ball;
};
