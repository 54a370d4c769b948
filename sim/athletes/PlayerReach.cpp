// Where the athlete's hand is, whether it meets the ball now, the switch to another
// stroke while striking, and the idle athlete's step out of the partner's way.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Seconds after the clip's contact time during which a hit still counts.
constexpr float kHitWindow = 0.15f;
constexpr float kBallNearContact = 3.0f;
constexpr float kSupportRange = 25.0f;
constexpr float kSupportStep = 30.0f;

bool HasTrack(const AnimationClip* clip)
{
    // TrackPoint blends two neighbouring points, so a clip with fewer than two must not get there.
    return clip && clip->eventKind == kClipEventTrack && clip->eventPoints.size() >= 2 && clip->eventCount >= 2;
}

// The blended track point of a clip state at its time (clip space).
Vec3 TrackPoint(const ClipState& state)
{
    const AnimationClip& clip = *state.clip;
    const int count = std::min<int>(clip.eventCount, static_cast<int>(clip.eventPoints.size()));
    // Tracks hold 30 points per second: at 0.25 s this is 7.5, an even blend of points 7 and 8.
    float frames = state.time * 30.0f;
    int f = static_cast<int>(frames);
    int g = f + 1;
    // Keeps both indices inside the track. With five points, frame 4 uses points 3 and 4 with a =
    // 1, which is exactly the last one.
    if (g >= count) {
        g = count - 1;
        f = g - 1;
    }
    if (f < 0) {
        f = 0;
        g = 1;
    }
    float a = frames - f;
    Vec3 out;
    out.WeightedSum(clip.eventPoints[f], 1.0f - a, clip.eventPoints[g], a);
    return out;
}

}  // namespace

void Player::HandPoint(Vec3& out) const
{
    // Without a track in either clip the result stays the athlete's own position.
    out = animator.position;
    const bool fadingTrack = CrossFadeRunning() && HasTrack(animator.target.clip);
    Vec3 local;
    if (HasTrack(animator.current.clip)) {
        local = TrackPoint(animator.current);
        if (fadingTrack) {
            // The weight of the outgoing clip: 0.05 left of a 0.2 fade gives it 0.25 and the
            // incoming clip 0.75. A near-zero length goes straight to the incoming clip.
            float a = animator.crossFadeLength > 0.001f ? animator.crossFadeLeft / animator.crossFadeLength : 0.0f;
            a = std::clamp(a, 0.0f, 1.0f);
            local.WeightedSum(TrackPoint(animator.current), a, TrackPoint(animator.target), 1.0f - a);
        }
    } else if (fadingTrack) {
        local = TrackPoint(animator.target);
    } else {
        return;
    }
    out = animator.ToWorld(local, true);
}

// Handles two cases: a track clip holds the ball until its event time, while a point clip meets it
// in a short window around one contact.
bool Player::BallAtHand(float, Vec3& out)
{
    AthleteWorld& world = GetAthleteWorld();
    const AnimationClip* clip = animator.current.clip;
    if (!clip || clip->eventKind == kClipEventNone) return false;
    const bool fading = CrossFadeRunning();
    const AnimationClip* fadingClip = fading ? animator.target.clip : nullptr;
    if (HasTrack(clip) || HasTrack(fadingClip)) {
        // During a fade either clip can keep the ball held, as long as its own event is still
        // ahead.
        bool holding = animator.current.TimeToEvent() > 0.0f ||
                       (HasTrack(fadingClip) && animator.target.TimeToEvent() > 0.0f);
        if (!holding) return false;
        HandPoint(out);
        return true;
    }
    if (clip->eventKind != kClipEventPoint || world.IsReachedBy(*this)) return false;
    const float contact = clip->EventTime();
    const float time = animator.current.time;
    // A contact at 0.5 s is accepted from 0.5 to 0.65 s of clip time.
    if (time < contact || time > contact + kHitWindow) return false;
    if (Distance3(world.BallPosition(), current.contactPoint) > kBallNearContact) return false;
    Vec3 local;
    local.Sub(clip->ContactPoint(), clip->RootAtContact());
    out = animator.ToWorld(local, true);
    // Opposite signs of x put the hand across the net from the athlete; the touch is then given up
    // and the ball's own position is reported.
    if (out.x * animator.position.x < 0.0f) {
        world.ReleaseTouchSlot(*this);
        out = world.BallPosition();
    }
    return true;
}

void Player::SwitchStroke(int slot)
{
    AnimationClip* clip = PlayBankClip(slot);
    if (current.kind != CmdStriking || CrossFadeRunning() || !clip) return;
    // The new clip starts at the old one's time, so the swing carries on instead of beginning
    // again.
    animator.target.Start(clip, animator.current.time, animator.facing);
    animator.queued.Reset();
    current.animation = static_cast<int16_t>(slot);  // the stroke now plays this clip
    Vec3 o = clip->ContactOffset(animator.scale, animator.facing);
    // Only height and z follow the new clip; the contact's x stays as planned.
    current.contactPoint.z = animator.position.z + o.z;
    current.contactPoint.y = o.y;
    current.target = animator.position;
    // The fade should end one frame before contact and last at most 0.2 s: with 0.15 s to go it
    // takes about 0.117 s. When no time is left it lasts a single frame.
    float length = std::min(animator.target.TimeToEvent() - kFrame, 0.2f);
    if (!(length > 0.0f)) length = kFrame;
    animator.crossFadeLength = animator.crossFadeLeft = length;
}

void Player::SupportPartner(Player* t)
{
    AthleteWorld& world = GetAthleteWorld();
    if (!t || t == this || IsHumanDriven()) return;
    const Vec3& me = animator.position;
    const Vec3& tp = t->Position();
    if (!(GroundDistance(me, tp) < kSupportRange)) return;
    if (t->animator.current.clip && t->animator.current.clip->kind == kClipKindStanding) return;

    Vec3 u{me.x - tp.x, 0.0f, me.z - tp.z};
    if (u.NormalizeXZ() <= 0.0f) return;
    Vec3 v;
    if (t->current.kind == CmdMove)
        v.Set(t->current.target.x - me.x, 0.0f, t->current.target.z - me.z);
    else
        v.Set(t->GetFacing().x, 0.0f, t->GetFacing().z);
    if (v.NormalizeXZ() <= 0.0f) return;
    // Only an athlete ahead of the partner, along its move or facing, is in the way.
    if (u.x * v.x + u.z * v.z <= 0.0f) return;

    // The foot of the perpendicular from the athlete onto the line through T along v.
    float k = (me.x - tp.x) * v.x + (me.z - tp.z) * v.z;
    // With T at (0, 0) heading along +x and the athlete at (10, 4), k is 10 and q is (10, 0), so
    // the step goes to (10, 30), on the side already taken.
    Vec3 q{tp.x + v.x * k, 0.0f, tp.z + v.z * k};
    Vec3 away{me.x - q.x, 0.0f, me.z - q.z};
    if (away.NormalizeXZ() <= 0.0f) return;  // on the line: no side to step to
    Vec3 n{q.x + away.x * kSupportStep, 0.0f, q.z + away.z * kSupportStep};
    const float slide = MaxSlide();
    // A target within MaxSlide() could count as reached at once, so it is pushed one unit beyond
    // that.
    if (GroundDistance(n, me) < slide) {
        Vec3 toward{n.x - me.x, 0.0f, n.z - me.z};
        if (toward.NormalizeXZ() <= 0.0f) return;
        n.Set(me.x + (slide + 1.0f) * toward.x, 0.0f, me.z + (slide + 1.0f) * toward.z);
    }
    // Keeps the target at least 10 from the net on the own side without changing the step's
    // length: from x = 12 with a step of 20, dx is -2 and dz about 19.9.
    if (std::fabs(n.x) < 10.0f) {
        float step = GroundDistance(n, me);
        float dx = (me.x > 0.0f ? 10.0f : -10.0f) - me.x;
        float rest = step * step - dx * dx;
        if (rest < 0.0f) return;  // too short a step to reach the line: stay
        float dz = std::sqrt(rest) * (away.z > 0.0f ? 1.0f : -1.0f);
        n.Set(me.x + dx, 0.0f, me.z + dz);
    }
    CommandRequest request;
    request.argument = 1;
    // Pointing at a local is fine here because CompleteMove copies the coordinates before
    // IssueCommand returns.
    request.point = &n;
    IssueCommand(CmdMove, request);
    (void)world;
}
