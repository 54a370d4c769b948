// The athlete's handlers for standing, placing, moving and the serve toss.
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/GaitSpeeds.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/teams/TeamStateId.h"
#include "sim/athletes/PlayerGeometry.h"

namespace {

// The active athlete must come this close to its target; the others may stop within MaxSlide().
constexpr float kActiveArrival = 2.5f;
constexpr float kLandingNear = 15.0f;
constexpr float kGiveWay = 15.0f;
// With this many seconds or fewer until the ball arrives, no stroke is started on arrival.
constexpr float kTooLate = 0.16f;

// These kinds go through StartAction before they travel; a false result from it is treated as
// having arrived already.
bool IsApproach(uint32_t kind) { return kind == CmdMove || kind == CmdChase || kind == CmdPassTo; }

int16_t RandomIdle(bool calm)
{
    AnimationBank* bank = GetPlayBank();
    return bank ? bank->RandomIdleAnimation(calm) : -1;
}

// Whether the athlete stops to let the touch player T through.
bool GivesWay(const Player& athlete, const Player& t)
{
    // A standing T blocks only when both the athlete and its target are near. A moving T is given
    // way when the athlete is near and its target lies on the side T faces.
    const Vec3& a = athlete.Position();
    const Vec3& tp = t.Position();
    const Vec3& target = athlete.current.target;
    if (ClipKindOf(t.animator.current.clip) == kClipKindStanding)
        return GroundDistance(a, tp) < kGiveWay && GroundDistance(target, tp) < kGiveWay;
    if (GroundDistance(a, tp) >= kGiveWay) return false;
    Vec3 ahead{tp.x + t.GetFacing().x, 0.0f, tp.z + t.GetFacing().z};
    // Equal z would divide by zero in the slope below, so the sides are compared along z instead.
    if (a.z == tp.z) return (target.z - tp.z) * (ahead.z - tp.z) >= 0.0f;
    // The line through T and the athlete, x = k z + c.
    float k = (a.x - tp.x) / (a.z - tp.z);
    float c = tp.x - k * tp.z;
    // The signed x offsets from the line tell the sides. With T at (0, 0) and the athlete at (5,
    // 5), k = 1 and c = 0; a target at (8, 0) gives 8 and a facing of +x gives 1, so the product
    // is positive and the athlete stops. A point on the line also counts.
    float sideTarget = target.x - (k * target.z + c);
    float sideAhead = ahead.x - (k * ahead.z + c);
    return sideTarget * sideAhead >= 0.0f;
}

}  // namespace

void Player::ActIdle(float)
{
    AthleteWorld& world = GetAthleteWorld();
    if (pending.kind != CmdNone) {
        current = pending;
        pending.Reset(CmdNone);
        // An approach with no travel left ends here: network play puts the athlete exactly on the
        // target, and a plain move plays its closing clip and is cleared. A chase or pass stays
        // current.
        if (IsApproach(current.kind) && !StartAction(current)) {
            if (g_NetRole != kNetRoleNone) {
                animator.position.x = current.target.x;
                animator.position.z = current.target.z;
            }
            if (current.kind == CmdMove) {
                PlayAnimation(current.animation, current.facing);
                current.Reset(CmdNone);
            }
        }
        return;
    }
    if (world.TeamSettled(*this)) SupportPartner(TouchPlayer());
}

void Player::ActStep(float)
{
    AthleteWorld& world = GetAthleteWorld();
    // Placing is a jump, not a walk: position and facing change at once, even when the command has
    // no usable clip.
    animator.position.x = current.target.x;
    animator.position.z = current.target.z;
    animator.facing = current.facing;
    if (AnimationClip* clip = current.GetAnimation()) {
        // Standing clips begin at a random point, so athletes placed together do not idle in step;
        // others start at zero.
        float start = clip->kind == kClipKindStanding ? NextRandom() * clip->duration / kRandomMax : 0.0f;
        animator.current.Start(clip, start, current.facing);
        // Drops the running fade and the queued clip, which would otherwise blend into the new
        // placement.
        animator.crossFadeLeft = -1.0f;
        animator.queued.Reset();
        animator.target.Reset();
        animator.clipEnding = 0;
        // A track clip carries the ball in the hand, so its athlete claims the touch at once.
        if (clip->eventKind == kClipEventTrack) {
            world.TakeTouchSlot(*this, true);
            if (g_NetRole == kNetRoleClient &&
                (current.animation == kSlotServeWait || current.animation == kSlotServeWaitSpin))
                world.SetNetServePhase();
        }
    }
    current.Reset(CmdNone);
}

void Player::ActAnimate(float)
{
    PlayAnimation(current.animation, current.facing);
    GetAthleteWorld().TakeTouchSlot(*this, true);
    // The clip now counts as a stroke in progress: SwitchStroke accepts it and stick moves are
    // refused until the kind changes.
    current.kind = CmdStriking;
}

void Player::TakePendingCommand(bool& arrived)
{
    current = pending;
    pending.Reset(CmdNone);
    if (IsApproach(current.kind)) {
        arrived = !StartAction(current);
        return;
    }
    // Orders without an approach are carried out on the spot; aiming at the own position makes the
    // distance measured afterwards zero.
    current.target = animator.position;
    arrived = true;
}

// One step of travel: a pending order is taken first, then the athlete moves along the straight
// line to its target, and ArriveOrStop ends the approach once it is close enough, blocked or
// without a gait.
void Player::ActMove(float dt)
{
    AthleteWorld& world = GetAthleteWorld();
    auto measure = [&](Vec3& dir, float& length) {
        dir.Set(current.target.x - animator.position.x, 0.0f, current.target.z - animator.position.z);
        length = dir.NormalizeXZ();
    };
    Vec3 dir;
    float length = 0.0f;
    measure(dir, length);
    const bool active = world.ActivePlayer(*this) == this;
    // While an in-place clip plays or is being faded in, the arrival radius is ignored.
    bool inPlace = ClipKindOf(animator.current.clip) == kClipKindInPlace ||
                   (CrossFadeRunning() && ClipKindOf(animator.target.clip) == kClipKindInPlace);
    bool arrived = !inPlace && length < (active ? kActiveArrival : MaxSlide());

    if (pending.kind != CmdNone) {
        if (pending.kind == CmdAnimate) {
            current = pending;
            pending.Reset(CmdNone);
            return;
        }
        // A stroke cancels the travel; the athlete falls into an idle facing the net with the
        // stroke as its current command.
        if (pending.kind == CmdStroke) {
            current = pending;
            pending.Reset(CmdNone);
            PlayAnimation(RandomIdle(false), FacingTowardNet(animator.position.x));
            return;
        }
        TakePendingCommand(arrived);
        // The target has just changed, so direction and length must be taken again before
        // stepping.
        measure(dir, length);
    }

    bool stopped = false;
    bool nearLanding = false;  // arrived beside the landing point, short of its target
    if (!arrived && length >= 1.0f) {
        if (current.gait < 0 || current.gait >= kGaitCount) {
            stopped = true;  // no gait to move at: stand where it is
        } else {
            // Facing is left alone during a cross-fade; otherwise it follows the travel direction
            // turned by travelFacing.
            if (!CrossFadeRunning()) {
                Vec3 turned;
                dir.RotateY(turned, current.travelFacing);
                if (turned.NormalizeXZ() > 0.0f) animator.facing = FacingAlong(turned);
            }
            float step = dt * g_GaitSpeeds[current.gait];
            animator.position.x += dir.x * step;
            animator.position.z += dir.z * step;
            // On the own first touch a non-chasing athlete may end early, but only if both it and
            // its target are within 15 of the landing point.
            if (world.TeamStateId(*this) == kTmOwnFirstTouch && !world.InterceptFlag(*this) &&
                current.kind != CmdChase) {
                Vec3 landing = world.LandingPoint();
                landing.y = 0.0f;
                if (GroundDistance(landing, animator.position) < kLandingNear &&
                    GroundDistance(landing, current.target) < kLandingNear)
                    arrived = nearLanding = true;
            }
            if (!arrived && world.TeamSettled(*this) && !IsHumanDriven()) {
                Player* t = TouchPlayer();
                if (t && t != this && GivesWay(*this, *t)) stopped = true;
            }
        }
    }
    if (!arrived && !stopped && length >= 1.0f) return;
    // Network play puts an athlete that reached its target exactly there; one that
    // stops beside the landing point stays where it is, as offline.
    if ((arrived || length < 1.0f) && !stopped && !nearLanding && g_NetRole != kNetRoleNone) {
        animator.position.x = current.target.x;
        animator.position.z = current.target.z;
    }
    ArriveOrStop();
}

void Player::ArriveOrStop()
{
    AthleteWorld& world = GetAthleteWorld();
    // The block stance belongs at the net, x = 0; farther than 10 from it a calm idle replaces it.
    if (current.animation == kSlotBlockStance && std::fabs(animator.position.x) > 10.0f)
        current.animation = RandomIdle(true);
    if (current.kind == CmdMove || current.kind == CmdStickMove) {
        PlayAnimation(current.animation, current.facing);
        current.Reset(CmdNone);
        return;
    }
    // About one chase in three is accompanied by a shout, picked from three variants.
    if (current.kind == CmdChase && NextRandom() % 3 == 0) world.PlayChaseShout(*this, NextRandom() % 3);
    // A finished approach turns into a reception from where the athlete really stands; a block
    // keeps its kind and target.
    if (current.kind != CmdBlock) {
        current.kind = CmdReceive;
        current.target = animator.position;
    }
    if (ClipKindOf(animator.current.clip) == kClipKindStanding && !CrossFadeRunning()) return;

    Vec3 point;
    float t = 0.0f;
    world.Predict(1, current.contactPoint.y, &point, &t);
    // The falling pass through the contact height is tried first, then the rising one if it misses
    // the planned contact by more than 1.
    if (Distance3(point, current.contactPoint) > 1.0f) world.Predict(0, current.contactPoint.y, &point, &t);
    AnimationClip* clip = current.GetAnimation();
    // The stroke starts now only if its contact would otherwise come too late: with the ball 0.5 s
    // away, a clip reaching contact at 0.6 s starts, while one at 0.4 s waits in the stance or
    // idle below.
    if (clip && Distance3(point, current.contactPoint) <= 1.0f && t > kTooLate && clip->EventTime() > t) {
        current.kind = CmdStriking;
        // An athlete that cannot reach the ball still swings but does not claim the touch.
        if (current.canReach) world.TakeTouchSlot(*this, false);
        PlayAnimation(current.animation, current.facing);
        return;
    }
    if (current.kind == CmdBlock)
        PlayAnimation(kSlotBlockStance, current.facing);
    else
        PlayAnimation(RandomIdle(true), current.facing);
}
