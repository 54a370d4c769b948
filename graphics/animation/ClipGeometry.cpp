/*
 * Turns clip-space points by a facing and a scale, and looks up a clip's contact and root
 * positions. Turned holds the rotation that ToWorld, ContactOffset and ContactOffsetAt share, and
 * RootAtFrame does the bounds checks for the root lookups.
 */
#include "graphics/animation/ClipGeometry.h"

#include <algorithm>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/Animator.h"
#include "graphics/animation/ClipState.h"

namespace {

// Facing serves as sine (x) and cosine (z) about the y axis: with x 1 and z 0, local (0, 0, 1)
// becomes (scale, 0, 0).
Vec3 Turned(const Vec3& local, float scale, const Facing& facing)
{
    Vec3 out;
    out.x = (facing.z * local.x + facing.x * local.z) * scale;
    out.z = (facing.z * local.z - facing.x * local.x) * scale;
    out.y = local.y * scale;
    return out;
}

Vec3 RootAtFrame(const AnimationClip& clip, int frame)
{
    // Must come before the clamp, whose upper bound would be -1 for an empty track.
    if (clip.rootTrack.empty()) return Vec3{};
    frame = std::clamp(frame, 0, static_cast<int>(clip.rootTrack.size()) - 1);
    return clip.rootTrack[frame];
}

}  // namespace

void ToWorld(const Animator& animator, Vec3& out, const Vec3& local, bool addPosition)
{
    out = Turned(local, animator.scale, animator.facing);
    if (addPosition) out.AddAssign(animator.position);
}

void ToLocalDirection(const Animator& animator, Vec3& out, const Vec3& v)
{
    const float s = animator.facing.x, c = animator.facing.z;
    // out must not be v itself, since v.x is read again after out.x is written.
    out.x = c * v.x - s * v.z;
    out.z = c * v.z + s * v.x;
    out.y = v.y;
}

Vec3 ContactPoint(const AnimationClip& clip)
{
    if (clip.eventKind != kClipEventPoint || clip.eventPoints.empty()) return Vec3{};
    return clip.eventPoints[0];
}

Vec3 ContactOffset(const AnimationClip& clip, float scale, const Facing& facing)
{
    return Turned(ContactPoint(clip), scale, facing);
}

// An event count of 0 asks for frame -1, which is clamped to frame 0.
Vec3 RootAtContact(const AnimationClip& clip) { return RootAtFrame(clip, clip.eventCount - 1); }

Vec3 RootAtEnd(const AnimationClip& clip) { return RootAtFrame(clip, static_cast<int>(clip.rootTrack.size()) - 1); }

Vec3 ContactOffsetAt(const AnimationClip& clip, float scale, const Facing& facing, float time)
{
    Vec3 local;
    local.Sub(ContactPoint(clip), RootAtFrame(clip, static_cast<int>(time * kClipFrameRate)));
    return Turned(local, scale, facing);
}

float TimeToEvent(const ClipState& state)
{
    if (!state.clip) return -1.0f;
    return state.clip->EventTime() - state.time;
}
