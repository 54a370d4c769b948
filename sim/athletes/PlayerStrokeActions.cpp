// The athlete's handlers that time and play strokes: waiting for the ball, the block
// jump and the running stroke clip.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/teams/TeamStateId.h"
#include "sim/athletes/PlayerGeometry.h"
#include "sim/hooks/RallyHooks.h"

namespace {

// Larger than any real wait, so neither the late test nor the contact test in ActReceive fires
// while t holds it.
constexpr float kNothingToWait = 1000.0f;
constexpr float kTooLate = 0.16f;
constexpr float kFrame = 1.0f / 30.0f;

// Time and point where the ball passes the height, falling, or rising when the
// falling point misses by more than `miss`.
float PredictThrough(const Vec3& point, float miss, Vec3* where = nullptr)
{
    AthleteWorld& world = GetAthleteWorld();
    Vec3 p;
    float t = 0.0f;
    world.Predict(1, point.y, &p, &t);
    if (Distance3(p, point) > miss) {
        Vec3 rising;
        float tr = 0.0f;
        world.Predict(0, point.y, &rising, &tr);
        p = rising;
        t = tr;
    }
    if (where) *where = p;
    return t;
}

bool BallInPlayArea(const Vec3& b) { return std::fabs(b.x) <= 180.0f && std::fabs(b.z) <= 100.0f; }

}  // namespace

// Common start of a stroke. A caller that passes takeSlot as false gets the clip without a claim
// on the ball, and contactGiven is then ignored.
void Player::StartStrokeClip(bool takeSlot, bool contactGiven)
{
    if (takeSlot) GetAthleteWorld().TakeTouchSlot(*this, contactGiven);
    PlayAnimation(current.animation, current.facing);
    current.kind = CmdStriking;
}

// Works out t, the time until the ball is at the contact point, and starts the clip once its own
// time to contact is at least that long. A clip that hits 0.5 s after its start begins when t
// falls to 0.5. Until then the command stays as it is and the next call predicts again.
void Player::ActReceive(float)
{
    AthleteWorld& world = GetAthleteWorld();
    AnimationClip* clip = current.GetAnimation();
    const float contactTime = clip ? clip->EventTime() : 0.0f;
    const bool attacker = world.Attacker(*this) == this;
    Player* mate = current.kind == CmdStroke ? current.GetTargetPlayer() : nullptr;
    float t = kNothingToWait;

    if (mate) {
        if (mate->current.chained) {
            // The set is still to be played, so the wait is the ball's time to the mate plus the
            // flight of the set: 0.3 s and 0.5 s give 0.8 s. This matters only when the clip's
            // lead is at least the set's flight. Otherwise the chain is dropped on both sides and
            // later calls time the stroke from the ball itself.
            if (mate->current.flightTime > 0.0f && contactTime >= mate->current.flightTime) {
                Vec3 p;
                float tf = 0.0f;
                world.Predict(1, mate->current.contactPoint.y, &p, &tf);
                t = tf + mate->current.flightTime;
            } else {
                mate->current.chained = 0;
                current.chained = 0;
            }
        } else if (!(attacker && (world.AttackerHold() || world.TeammateHitPending(*this)))) {
            // An attacker waits for a set that is given but not yet played: the ball's
            // flight until then says nothing about where the set will go.
            Vec3 p;
            float tf = 0.0f;
            world.Predict(1, current.contactPoint.y, &p, &tf);
            // The falling pass is preferred. The rising one replaces it only when the falling one
            // misses by more than 1 unit or has a negative time, and the rising one lies ahead and
            // closer.
            if (tf < 0.0f || Distance3(p, current.contactPoint) > 1.0f) {
                Vec3 r;
                float tr = 0.0f;
                world.Predict(0, current.contactPoint.y, &r, &tr);
                if (tr > 0.0f && Distance3(r, current.contactPoint) < Distance3(p, current.contactPoint)) {
                    p = r;
                    tf = tr;
                }
            }
            t = tf;
            float miss = GroundDistance(p, current.contactPoint);
            if (t > 0.0f && Distance3(p, current.contactPoint) > 1.0f) {
                int state = world.TeamStateId(*this);
                // The ball will miss the planned point by more than 1 unit. Only a settled
                // attacker may adapt, either while his own team is playing its touches or in a
                // network game.
                bool replanning =
                    attacker && world.TeamSettled(*this) &&
                    ((state >= kTmOwnFirstTouch && state <= kTmOwnThirdTouch) || g_NetRole != kNetRoleNone);
                // Offline the stroke is given up and a new order issued. The return is needed
                // because the command that t was measured for has been reset.
                if (replanning && g_NetRole == kNetRoleNone) {
                    current.Reset(CmdNone);
                    if (!world.AllCpu(*this)) {
                        world.HumanReplan(*this, world.LandingPoint());
                    } else {
                        IssueCommand(CmdChase, CommandRequest{});
                    }
                    return;
                }
                if (replanning && t >= kTooLate && miss < 10.0f) {
                    Vec3 slide{current.contactPoint.x - p.x, 0.0f, current.contactPoint.z - p.z};
                    // Moves the athlete toward the ball's predicted point, a share at a time over
                    // the steps left at 60 a second: with 0.5 s to spare the share is 1/30. When
                    // the clip is due now, the whole miss is taken at once.
                    float k = contactTime >= t ? 1.0f : 1.0f / ((t - contactTime) * 60.0f);
                    animator.position.x -= slide.x * k;
                    animator.position.z -= slide.z * k;
                } else if (!replanning) {
                    // The ball is on its way elsewhere, so its time must not start the clip.
                    t = kNothingToWait;
                }
            }
        }
    } else if (!(attacker && world.AttackerHold())) {
        t = PredictThrough(current.contactPoint, MaxSlide());
    }

    // Too little time is left to fit the clip to the ball. It still plays, but with the slot
    // released ActStroke leaves its timing and drift alone, unless it is an attack on a chained
    // mate's set. This test comes before the reach test, so it also covers a ball that can't be
    // reached.
    if (t > 0.0f && t <= kTooLate) {
        GetRallyHooks().NoteLateStroke();
        world.ReleaseTouchSlot(*this);
        PlayAnimation(current.animation, current.facing);
        current.kind = CmdStriking;
        return;
    }
    // An athlete who can't reach the ball plays the clip at once and claims no slot, whatever t
    // says.
    if (!current.canReach) {
        StartStrokeClip(false, false);
        return;
    }
    if (t > 0.0f && contactTime >= t) {
        // The moment to start has come, but a decided point or a ball far outside the court
        // cancels the stroke.
        int state = world.TeamStateId(*this);
        if (state == kTmOwnPoint || state == kTmOppPoint || !BallInPlayArea(world.BallPosition())) {
            current.Reset(CmdNone);
            return;
        }
        world.TakeTouchSlot(*this, false);
        PlayAnimation(current.animation, current.facing);
        if (mate && mate->current.chained && clip) {
            // In a chained attack the contact point is taken again from where the athlete really
            // stands. ActStroke steers toward this point, so an old one would pull him away from
            // his take-off spot. The height comes from the clip alone.
            Vec3 o = clip->ContactOffset(animator.scale, current.facing);
            current.contactPoint.Set(animator.position.x + o.x, o.y, animator.position.z + o.z);
        }
        current.kind = CmdStriking;
    }
}

// Times the block from the attacker's contact, not from the ball's arrival at the net. If the ball
// needs 0.4 s to the attacker's contact point and flightTime is 0.1, a clip that reaches its
// contact after 0.6 s starts now, since 0.6 is more than 0.5.
void Player::ActBlock(float)
{
    AthleteWorld& world = GetAthleteWorld();
    Player* attacker = current.GetTargetPlayer();
    AnimationClip* clip = current.GetAnimation();
    if (!attacker || !clip) {
        current.Reset(CmdNone);
        return;
    }
    Vec3 p;
    float t = 0.0f;
    world.Predict(1, attacker->current.contactPoint.y, &p, &t);
    if (t > 0.0f) {
        t += current.flightTime;
        if (clip->EventTime() > t) {
            current.facing = FacingTowardNet(animator.position.x);
            PlayAnimation(current.animation, current.facing);
            current.target = animator.position;
            current.kind = CmdStriking;
        }
        return;
    }
    // With no falling pass left to wait for, the block is dropped once ball and blocker have the
    // same sign of x, so the ball is on his side. Until then he keeps waiting.
    if (world.BallPosition().x * animator.position.x > 0.0f) current.Reset(CmdNone);
}

// Does two jobs on each call: as the stroke clip starts to fade in it fits the clip's time and
// drift to the ball, and afterwards it watches for the clip's end to close the command and free
// the touch slot.
void Player::ActStroke(float)
{
    AthleteWorld& world = GetAthleteWorld();
    ClipState& fading = animator.target;
    // The two fade times are equal only before any of the fade has run, which limits the fitting
    // to the start of the clip.
    if (fading.clip && fading.clip->eventKind == kClipEventPoint && animator.crossFadeLeft > 0.0f &&
        animator.crossFadeLeft == animator.crossFadeLength) {
        Player* t = current.GetTargetPlayer();
        bool chainedMate = t && t->current.chained;
        if (world.HoldsTouchSlot(*this) || (chainedMate && fading.clip->kind == kClipKindAttack)) {
            // w becomes the time the clip should still need to its contact. A block or a chained
            // attack starts from a flight time and is measured from the other athlete's contact
            // point; with no flight time the athlete's own point stays the reference.
            float w = 0.0f;
            Vec3 reference = current.contactPoint;
            if (fading.clip->kind == kClipKindBlock) {
                w = current.flightTime;
                if (w != 0.0f && t) reference = t->current.contactPoint;
            } else if (fading.clip->kind == kClipKindAttack && chainedMate) {
                w = t->current.flightTime;
                if (w != 0.0f) reference = t->current.contactPoint;
            }
            Vec3 falling, rising;
            float tf = 0.0f, tr = 0.0f;
            world.Predict(1, reference.y, &falling, &tf);
            world.Predict(0, reference.y, &rising, &tr);
            bool useRising = Distance3(rising, reference) < Distance3(falling, reference);
            Vec3 best = useRising ? rising : falling;
            // A pass 5 units or more from the reference is no guide to the contact, so its time is
            // left out and w keeps only the flight time.
            if (Distance3(best, reference) < 5.0f) w += useRising ? tr : tf;

            float toContact = fading.TimeToEvent();
            if (std::fabs(toContact - w) > 0.001f) {
                // Shifts the clip by the difference: with 0.6 s to its contact and 0.5 s for the
                // ball it moves on by 0.1 s. The time is then read again because the fade and
                // drift below depend on it.
                fading.Advance(toContact - w, true);
                toContact = fading.TimeToEvent();
            }
            if ((toContact > kTooLate || g_NetRole == kNetRoleClient) && toContact < 0.2f) {
                // Ends the fade one frame before the contact, but never makes it shorter than a
                // frame: 0.18 s to contact leaves a fade of about 0.147 s.
                animator.crossFadeLength = animator.crossFadeLeft = std::max(toContact - kFrame, kFrame);
            }
            if (toContact > 0.0001f) {
                Vec3 offset = fading.clip->ContactOffsetAt(animator.scale, fading.facing, fading.time);
                // A steady ground speed that closes the gap exactly at contact: 0.9 units in 0.3 s
                // gives 3 units a second. The test above keeps a contact that is due or past from
                // dividing by almost nothing.
                fading.drift.Set((current.contactPoint.x - animator.position.x - offset.x) / toContact, 0.0f,
                                 (current.contactPoint.z - animator.position.z - offset.z) / toContact);
                if (!Finite(fading.drift)) fading.drift.Clear();
            } else {
                fading.drift.Clear();
            }
            if (g_NetRole == kNetRoleHost && world.Attacker(*this) != this) world.SendUpdateWaitAnim(*this);
        }
    }
    // The ending flag counts only for the stroke's own clip: a follow-up the previous
    // clip started would otherwise end the stroke before it plays. A stroke clip that a
    // follow-up replaced in the queue before it began is queued again.
    AnimationClip* strokeClip = current.GetAnimation();
    if (!strokeClip) {
        current.Reset(CmdNone);  // nothing to play: the stroke is over
        // A network client leaves the slot alone here and at the normal end below.
        if (g_NetRole != kNetRoleClient) world.ReleaseTouchSlot(*this);
        return;
    }
    const bool playing = animator.current.clip == strokeClip;
    const bool waiting = animator.target.clip == strokeClip || animator.queued.clip == strokeClip;
    if (!playing && !waiting) {
        animator.StartClip(strokeClip, current.facing);
        return;
    }
    if (animator.clipEnding && playing) {
        current.Reset(CmdNone);
        // The flag is used up here, so one clip ending closes only one stroke.
        animator.clipEnding = 0;
        if (g_NetRole != kNetRoleClient) world.ReleaseTouchSlot(*this);
        if (world.ActivePlayer(*this) == this) world.ClearStrokeLatch(*this);
    }
}
