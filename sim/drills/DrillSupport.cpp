/*
 * Turns the drills' recurring actions into athlete commands, pending ball hits and HUD calls, so
 * that a drill state only decides when they happen. A command goes out as a CommandRequest with
 * just the fields it needs. The toss pairs such a command with a pending hit, which the drills
 * then poll through HitPending to learn that the ball has been struck.
 */
#include "sim/drills/DrillSupport.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kMarkerShowFraction = 0.2f;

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

void TossBall(RallyBall& ball, Player* tosser, const Vec3& point)
{
    CommandRequest toss;
    toss.clip = kSlotToss;
    tosser->IssueCommand(CmdAnimate, toss);
    // The ball does not leave here: the hit waits for the tosser's contact in the toss clip.
    ball.SetPendingHit(tosser, point, kRallyHitShot, Shot(kShotSet), 0.0f);
}

void GiveStroke(Player* attacker, int strokeKind, Player* partner)
{
    CommandRequest stroke;
    stroke.argument = strokeKind;
    stroke.other = partner;
    attacker->IssueCommand(CmdStroke, stroke);
}

Facing FacingToward(const Vec3& from, const Vec3& to)
{
    Vec3 d;
    d.Sub(to, from);
    Facing facing;
    // Two points with the same x and z give no direction, so the facing then keeps its default.
    if (d.NormalizeXZ() > 0.0f) facing.Set(d.x, d.z);
    return facing;
}

bool OneInTwo() { return (NextRandom() & 1) != 0; }

float SignedOffset(int n)
{
    const bool positive = OneInTwo();
    // With n = 4000 the remainder ends at 3999, so the offset stays below 40 in size.
    const float value = static_cast<float>(NextRandom() % n) / 100.0f;
    return positive ? value : -value;
}

bool HitPending(const RallyBall& ball) { return ball.GetPendingHitKind() != kRallyHitNone; }

void ResetBallScale(Team& team)
{
    if (team.level) team.level->SetBallScale(team.level->ballScaleRead);
}

Vec3 MarkLanding(Team& team, RallyBall& ball)
{
    const Vec3 landing = ball.LandingPoint();
    // The landing time is stretched by the ball scale in effect: 2 seconds at scale 1.5 give a
    // marker of 3 seconds with 0.6 as its first time.
    const float scale = team.level ? team.level->GetBallScale() : 1.0f;
    const float seconds = ball.LandingTime() * scale;
    team.Hud().StartTimedMarker(kMarkerShowFraction * seconds, seconds);
    team.Hud().SetBallTarget(landing);
    return landing;
}

bool ServeClipEnded(const Player& athlete)
{
    const ClipState& clip = athlete.animator.current;
    return clip.clip && clip.clip->kind == kClipKindServe && clip.time >= clip.clip->duration;
}

float Distance(const Vec3& a, const Vec3& b)
{
    Vec3 d;
    d.Sub(a, b);
    return d.Length();
}
