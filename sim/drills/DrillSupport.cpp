#include "sim/drills/DrillSupport.h"

#include <cmath>
#include <cstring>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr uint8_t kServeClipKind = 0;
constexpr float kMarkerShowFraction = 0.2f;

uint32_t Bits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

void PlaceAthlete(Player* athlete, const Vec3& point, int16_t clip, const Facing* facing)
{
    if (!athlete) return;
    CommandRequest request;
    request.point = &point;
    request.clip = clip;
    request.facing = facing;
    athlete->IssueCommand(CmdPlace, request);
}

Facing FacingToward(const Vec3& from, const Vec3& to)
{
    Vec3 d;
    d.Sub(to, from);
    Facing facing;
    if (d.NormalizeXZ() > 0.0f) facing.Set(d.x, d.z);
    return facing;
}

bool OneInTwo() { return (NextRandom() & 1) != 0; }

float SignedOffset(int n)
{
    const bool positive = OneInTwo();
    const float value = static_cast<float>(NextRandom() % n) / 100.0f;
    return positive ? value : -value;
}

void PendOverNet(Ball& ball, Player* athlete, const Vec3& target, float netHeight, float power)
{
    const uint32_t parameters[2] = {Bits(netHeight), Bits(power)};
    ball.SetPendingHit(athlete, target, HitOverNet, parameters);
}

void PendShot(Ball& ball, Player* athlete, const Vec3& target, int32_t shot, float power)
{
    const uint32_t parameters[2] = {static_cast<uint32_t>(shot), Bits(power)};
    ball.SetPendingHit(athlete, target, HitShot, parameters);
}

void PendVelocity(Ball& ball, Player* athlete, const Vec3& velocity)
{
    ball.SetPendingHit(athlete, velocity, HitVelocity, nullptr);
}

void PendInTime(Ball& ball, Player* athlete, const Vec3& target, float seconds)
{
    const uint32_t parameters[1] = {Bits(seconds)};
    ball.SetPendingHit(athlete, target, HitInTime, parameters);
}

bool HitPending(const Ball& ball) { return ball.hitKind != HitNone; }

void ResetBallScale(Team& team)
{
    if (team.level) team.level->SetBallScale(team.level->ballScaleRead);
}

void MarkLanding(Team& team, Ball& ball)
{
    ball.PredictLanding();
    const float scale = team.level ? team.level->GetBallScale() : 1.0f;
    const float seconds = ball.GetLandingTime() * scale;
    team.Hud().StartTimedMarker(kMarkerShowFraction * seconds, seconds);
    team.Hud().SetBallTarget(ball.GetLandingPoint());
}

bool ServeClipEnded(const Player& athlete)
{
    const ClipState& clip = athlete.animator.current;
    return clip.clip && clip.clip->kind == kServeClipKind && clip.time >= clip.clip->duration;
}

float Distance(const Vec3& a, const Vec3& b)
{
    Vec3 d;
    d.Sub(a, b);
    return d.Length();
}
