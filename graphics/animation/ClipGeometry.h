// Where a clip puts the hand and the body: clip-space points turned and scaled into
// the world by an athlete's facing and size, the contact offsets the stroke planners
// place athletes by, and the time left to a clip's event.
#pragma once
#include "shell/maths/Maths.h"

class AnimationClip;
class Animator;
class ClipState;

// local turned by the animator's facing and scaled by its size; plus its position
// when addPosition is set.
void ToWorld(const Animator& animator, Vec3& out, const Vec3& local, bool addPosition);
// The inverse turn of a world direction into the animator's frame, without scale.
void ToLocalDirection(const Animator& animator, Vec3& out, const Vec3& v);

// The stored contact point of a one-contact clip (clip space); zero for other clips.
Vec3 ContactPoint(const AnimationClip& clip);
// The contact point scaled and turned by a facing (no position).
Vec3 ContactOffset(const AnimationClip& clip, float scale, const Facing& facing);
// The root position at the contact frame (event count - 1) and at the last frame.
Vec3 RootAtContact(const AnimationClip& clip);
Vec3 RootAtEnd(const AnimationClip& clip);
// (contact point - root at frame int(time x 30)) scaled and turned by the facing.
Vec3 ContactOffsetAt(const AnimationClip& clip, float scale, const Facing& facing, float time);
// The clip's event time minus the time played: negative after the event, -1 with no clip.
float TimeToEvent(const ClipState& state);
