// Launches, the ball scale they adjust, and the landing prediction.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/Animator.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallWorld.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kDefaultBallScale = 1.4f;
constexpr float kLowestTarget = 1.0f;
constexpr float kTapeClearance = 1.0f;  // units above the ball's radius over the tape

// The shortest flight time of a throw from 'from' to 'to' that passes over the tape
// with the ball's radius and a margin to spare: a flight of time T sags above the
// straight line by half gravity * T^2 * f * (1 - f) where it crosses the net. 0 when
// the flight does not cross the net.
float TimeOverTape(const Vec3& from, const Vec3& to)
{
    if (from.x * to.x >= 0.0f) return 0.0f;
    const float f = from.x / (from.x - to.x);
    const float lineAtNet = from.y + f * ((to.y < kLowestTarget ? kLowestTarget : to.y) - from.y);
    const float lift = kNetTapeHeight + kBallRadius + kTapeClearance - lineAtNet;
    if (lift <= 0.0f) return 0.0f;
    return std::sqrt(lift / (kHalfGravity * f * (1.0f - f)));
}
constexpr float kAboveNetHeight = 21.5f;  // a line to the target over this clears the net
constexpr float kHardAttackHeight = 17.0f;
constexpr float kFastViaHeight = 22.0f;
constexpr float kSlowViaHeight = 27.0f;
constexpr float kSlowViaX = 7.0f;
constexpr float kNearNetTarget = 18.0f;
constexpr float kSmashSpeed = 138.0f;
constexpr float kShortestAttack = 0.3f;
constexpr float kAttackSpeedBase = 55.5f, kAttackSpeedRange = 222.2f;
constexpr float kServeSpeedLow = 55.5f, kServeSpeedHigh = 166.7f, kJumpServeSpeedHigh = 194.4f;
constexpr float kDinkFromNet = 40.0f;
constexpr float kPredictNetHeight = 22.0f;

// Values a missing level tuning stands for.
const LevelConfig& DefaultLevel()
{
    static const LevelConfig defaults;
    return defaults;
}

// The velocity of the parabola from `from` through via to target and its time in
// ball-seconds (not a number when no parabola passes both).
float ArcVelocity(const Vec3& from, const Vec3& target, const Vec3& via, Vec3& velocity)
{
    Vec3 a, b;
    a.Sub(via, from);
    b.Sub(target, from);
    float t;
    if (a.x > 0.1f || a.x < -0.1f) {
        float vx = std::sqrt(kHalfGravity * a.x * b.x * (a.x - b.x) / (a.x * b.y - a.y * b.x));
        if (b.x < 0.0f) vx = -vx;
        t = b.x / vx;
    } else {
        float vz = std::sqrt(kHalfGravity * a.z * b.z * (a.z - b.z) / (a.z * b.y - a.y * b.z));
        if (b.z < 0.0f) vz = -vz;
        t = b.z / vz;
    }
    velocity.Set(b.x / t, b.y / t + kHalfGravity * t, b.z / t);
    return t;
}

// z where the ground line from `from` to target crosses x = planeX.
float GroundLineZ(const Vec3& from, const Vec3& target, float planeX)
{
    return from.z + (target.z - from.z) * (planeX - from.x) / (target.x - from.x);
}

}  // namespace

// Ball scale

float Ball::GetBallScale() const
{
    if (!level) return GetMatchHooks().CutSceneRunning() ? 1.0f : kDefaultBallScale;
    return level->GetBallScale();
}

void Ball::SetBallScale(float scale)
{
    if (level) level->SetBallScale(scale);
}

void Ball::RestoreBallScale()
{
    if (level) SetBallScale(level->ballScaleRead);
}

void Ball::ReduceBallScale(float amount)
{
    if (level) SetBallScale(level->ballScale - amount);
}

float Ball::HitScaleVariation() const { return (level ? *level : DefaultLevel()).ballScaleVarHit; }

float Ball::LobScaleVariation() const { return (level ? *level : DefaultLevel()).ballScaleVarRbw; }

float Ball::ActionTime(int shot, float distance) const
{
    return (level ? *level : DefaultLevel()).ActionTime(shot, distance);
}

// Launches

Player* Ball::LaunchingAthlete() const
{
    if (touchSlots[0].player && touchSlots[0].Has(SlotReached | SlotContactGiven)) return touchSlots[0].player;
    return touchSlots[1].player;
}

void Ball::LaunchToPoint(const Vec3& target, float time)
{
    const float t = time / GetBallScale();
    Vec3 aim = target;
    if (aim.y < kLowestTarget) aim.y = kLowestTarget;
    Vec3 d;
    d.Sub(aim, position);
    velocity.Set(d.x / t, d.y / t + kHalfGravity * t, d.z / t);
    // A zero or broken flight time must not leave a velocity that is not a number.
    CheckRunaway();
}

float Ball::ArcThroughPoint(const Vec3& target, const Vec3& via, bool apply)
{
    Vec3 arc;
    const float t = ArcVelocity(position, target, via, arc);
    if (!apply) return t;
    velocity = arc;
    CheckRunaway();
    return std::fabs(t);
}

void Ball::LaunchThroughPoint(const Vec3& target, float netHeight, float power)
{
    RestoreBallScale();
    velocity.Clear();
    const Vec3 via{0.0f, netHeight, (position.z * target.x - target.z * position.x) / (target.x - position.x)};
    ArcVelocity(position, target, via, velocity);
    // The drop that replaces an impossible arc comes first, so the scale below is
    // computed from a real speed.
    CheckRunaway();
    if (Player* server = LaunchingAthlete()) {
        const Animator* animator = GetBallWorld().AthleteAnimator(*server);
        const bool jump = animator && animator->current.clip && animator->current.clip->slot == kSlotJumpServe;
        const float high = jump ? kJumpServeSpeedHigh : kServeSpeedHigh;
        const float s = kServeSpeedLow + (high - kServeSpeedLow) * power;
        if (level) SetBallScale(level->ballScale * velocity.Length() / s);
    }
    CheckRunaway();
}

void Ball::LaunchShot(const Vec3& target, int shot, float power)
{
    const Vec3 from = position;
    Vec3 d;
    d.Sub(target, from);
    Player* athlete = LaunchingAthlete();
    if (!athlete) return;
    BallWorld& world = GetBallWorld();
    if (shot == kShotAttack || shot == kShotDink) world.CountTeamShot(*athlete, shot);
    const bool computer = GetAthleteWorld().AllCpu(*athlete);
    float p = power;
    if ((shot == kShotAttack || shot == kShotDink) && power == -1.0f) p = std::fabs(world.SkillPower(*athlete));

    if (shot == kShotAttack) {
        const float hN = (from.y * target.x - from.x * target.y) / (target.x - from.x);
        float fast, slow;
        if (hN < kAboveNetHeight) {
            if (std::fabs(target.x) < kNearNetTarget) {
                fast = 0.4f;
                slow = 0.6f;
            } else {
                fast = ArcThroughPoint(target, Vec3{0.0f, kFastViaHeight, GroundLineZ(from, target, 0.0f)}, false);
                const float x7 = from.x > 0.0f ? -kSlowViaX : kSlowViaX;
                slow = ArcThroughPoint(target, Vec3{x7, kSlowViaHeight, GroundLineZ(from, target, x7)}, false);
            }
        } else {
            fast = std::fabs(target.x - from.x) / kSmashSpeed;
            slow = std::sqrt(2.0f * from.y / kGravity);
        }
        float time = fast + (slow - fast) * (1.0f - p);
        if (!(time >= kShortestAttack)) time = kShortestAttack;
        // Struck from deep or low, a hard straight line drops into the net: a computer
        // attacker hits higher and slower, enough to clear the tape (a player's own
        // attack can still be spiked into it).
        if (computer) time = std::max(time, TimeOverTape(from, target));
        LaunchToPoint(target, time * GetBallScale());
        if (!world.IsTeamHitter(*athlete)) {
            if (hN < kHardAttackHeight) {
                ReduceBallScale(HitScaleVariation() * p);
            } else {
                const float s = kAttackSpeedRange * p + kAttackSpeedBase;
                const float scale = GetBallScale();
                const float candidate = velocity.Length() * scale / s;
                if (candidate < scale) SetBallScale(candidate);
            }
        }
    } else if (shot == kShotDink) {
        const float distance = std::sqrt(d.x * d.x + d.z * d.z);
        const float t0 = ActionTime(kShotDink, distance);
        const float used = std::fabs(from.x) <= kDinkFromNet ? p : 1.0f;
        const float time = std::max(t0 - 0.3f * t0 * used, computer ? TimeOverTape(from, target) : 0.0f);
        ReduceBallScale(LobScaleVariation() * used);
        LaunchToPoint(target, time * GetBallScale());
    } else {
        // Dive receptions fly by the bump table.
        const int table = shot == kShotDive ? kShotBump : shot;
        LaunchToPoint(target, ActionTime(table, d.Length()) * GetBallScale());
    }
    CheckRunaway();
}

void Ball::SetVelocity(const Vec3& newVelocity)
{
    velocity = newVelocity;
    CheckRunaway();
}

// Predictions

void Ball::PredictLanding()
{
    // A ball below the sand (a scripted or received position) lands where it is.
    const float root = velocity.y * velocity.y + 196.2f * position.y;
    const float t = (velocity.y + std::sqrt(root > 0.0f ? root : 0.0f)) / kGravity;
    landingTime = t;
    flightTime = 0.0f;
    landingPoint.Set(position.x + velocity.x * t, 0.0f, position.z + velocity.z * t);
    if (!std::isfinite(landingPoint.x) || !std::isfinite(landingPoint.z)) landingPoint.Set(position.x, 0.0f, position.z);
    CheckRunaway();
}

bool Ball::Predict(int mode, float value, Vec3* point, float* time, float* pitch) const
{
    const bool client = g_NetRole == kNetRoleClient || g_NetRole == kNetRoleLost;
    if (client) GetMatchHooks().LockGame();
    const Vec3 p = position, v = velocity;
    float t = 0.0f;
    switch (mode) {
    case 0:
    case 1: {
        const float r2 = v.y * v.y + 196.2f * (p.y - value);
        if (r2 > 0.0f) t = (v.y + (mode == 0 ? -1.0f : 1.0f) * std::sqrt(r2)) / kGravity;
        break;
    }
    case 2: t = value; break;
    case 3: t = v.x != 0.0f ? (value - p.x) / v.x : 0.0f; break;
    case 4: t = v.z != 0.0f ? (value - p.z) / v.z : 0.0f; break;
    default: break;
    }
    if (!std::isfinite(t) || (mode >= 3 && t < 0.0f)) t = 0.0f;
    Vec3 q;
    if (t != 0.0f) {
        q.Set(p.x + v.x * t, p.y + v.y * t - kHalfGravity * t * t, p.z + v.z * t);
        if ((q.x > 0.0f && p.x < 0.0f) || (q.x < 0.0f && p.x > 0.0f)) {
            const float te = -p.x / v.x;
            const float ye = p.y + v.y * te - kHalfGravity * te * te;
            if (ye <= kPredictNetHeight) {
                t = 0.0f;
                q.Clear();
            }
        }
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) {
            t = 0.0f;
            q.Clear();
        }
    }
    if (time) *time = t * GetBallScale();
    if (point) *point = q;
    if (pitch) *pitch = std::atan2(-(v.y - kGravity * t), std::sqrt(v.x * v.x + v.z * v.z));
    if (client) GetMatchHooks().UnlockGame();
    return q.y > 1.0f;
}
