/*
 * Answers the rally's questions from the running ball: most calls forward to the Ball or touch one
 * of its fields, so no ball state is kept here. Landing queries add a little work, as the point is
 * predicted afresh and the time is made relative to the present flight time. A pending hit's two
 * parameters are stored as raw 32-bit words whose meaning depends on the hit kind, so
 * SetPendingHit and GetHitParams must agree on the layout.
 */
#include "sim/teams/BallRallyBall.h"

#include <cmath>
#include <cstring>

#include "sim/ball/Ball.h"

namespace {

constexpr float kLowCrossing = 22.0f;

}  // namespace

Player* BallRallyBall::LastToucher() const { return ball.lastToucher; }
void BallRallyBall::ForgetLastToucher() { ball.lastToucher = nullptr; }
int BallRallyBall::UnderNetSide() const { return ball.underNetSide; }
void BallRallyBall::SetUnderNetSide(int side) { ball.underNetSide = side; }
bool BallRallyBall::HasBounced() const { return ball.HasBounced(); }
void BallRallyBall::ReleaseTouchSlots() { ball.ReleaseTouchSlots(); }
void BallRallyBall::ReleaseTouchSlot(Player& athlete) { ball.ReleaseTouchSlot(&athlete); }
void BallRallyBall::TakeTouchSlot(Player& athlete, bool locked) { ball.TakeTouchSlot(&athlete, locked); }
bool BallRallyBall::IsReachedBy(const Player& athlete) const { return ball.IsReachedBy(&athlete); }
void BallRallyBall::SetAttackerHold(bool on) { ball.attackerHold = on ? 1 : 0; }
Vec3 BallRallyBall::Position() const { return ball.position; }
Vec3 BallRallyBall::Velocity() const { return ball.velocity; }

Vec3 BallRallyBall::LandingPoint()
{
    ball.PredictLanding();
    return ball.GetLandingPoint();
}

float BallRallyBall::LandingTime()
{
    // With a landing time of 1.5 and a flight time of 0.9 this gives 0.6; once the landing time
    // has passed it gives 0. Unlike LandingPoint, it asks for no new prediction.
    const float left = ball.GetLandingTime() - ball.GetFlightTime();
    return left > 0.0f ? left : 0.0f;
}

bool BallRallyBall::Predict(int mode, float value, Vec3* point, float* time)
{
    return ball.Predict(mode, value, point, time, nullptr);
}

bool BallRallyBall::WillCrossNetLow() const
{
    const Vec3& p = ball.position;
    const Vec3& v = ball.velocity;
    // Without speed along x the ball never reaches the net plane at x 0, and the division below
    // would have a zero divisor.
    if (v.x == 0.0f)
        return false;
    // From x 40 at speed -80 the crossing comes after 0.5, and the height is taken at that moment.
    const float t = std::fabs(p.x / v.x);
    return p.y + v.y * t - kHalfGravity * t * t < kLowCrossing;
}

void BallRallyBall::SetPendingHit(Player* athlete, const Vec3& target, int kind, float param1, float param2)
{
    uint32_t words[2] = {};
    // A shot kind is kept as integer bits: 2.0 is stored as the integer 2, not as the float's bit
    // pattern.
    if (kind == HitShot) {
        const int32_t shot = static_cast<int32_t>(param1);
        std::memcpy(&words[0], &shot, 4);
        std::memcpy(&words[1], &param2, 4);
    } else {
        std::memcpy(&words[0], &param1, 4);
        std::memcpy(&words[1], &param2, 4);
    }
    // A velocity hit passes null instead of the words, so its two parameters are dropped.
    ball.SetPendingHit(athlete, target, static_cast<uint32_t>(kind), kind == HitVelocity ? nullptr : words);
}

int BallRallyBall::GetPendingHitKind() const { return static_cast<int>(ball.hitKind); }
Vec3 BallRallyBall::GetHitTarget() const { return ball.hitTarget; }

void BallRallyBall::GetHitParams(float& param1, float& param2) const
{
    // Mirrors the packing in SetPendingHit; reading a shot's integer bits as a float would give a
    // meaningless tiny number.
    if (ball.hitKind == HitShot) {
        int32_t shot = 0;
        std::memcpy(&shot, &ball.hitParam1, 4);
        param1 = static_cast<float>(shot);
    } else {
        std::memcpy(&param1, &ball.hitParam1, 4);
    }
    std::memcpy(&param2, &ball.hitParam2, 4);
}
