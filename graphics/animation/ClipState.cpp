/*
 * Plays a clip over time: Start samples it at its first moment, then Advance moves the time,
 * samples again and returns the root motion. rootReference links the calls, holding the root
 * position the next step is measured from.
 */
#include "graphics/animation/ClipState.h"

#include "platform/Random.h"

ClipState::ClipState()
{
    Reset();
}

void ClipState::Reset()
{
    clip = nullptr;
    time = 0.0f;
    rootReference.Clear();
    drift.Clear();
    facing.Reset();
    sampledRoot.Clear();
    for (Quaternion& q : sampledRotations) q = Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
}

void ClipState::Start(AnimationClip* newClip, float startTime, const Facing& newFacing)
{
    clip = newClip;
    facing = newFacing;
    // Without a clip the sampled pose and root reference stay as they were.
    if (!clip) {
        time = 0.0f;
        return;
    }
    if (clip->clipFlags & kClipFlagRandomStart)
        time = float(NextRandom()) * clip->duration / float(kRandomMax);
    else
        time = startTime;
    clip->Sample(time, sampledRoot, sampledRotations);
    rootReference = sampledRoot;
}

void ClipState::CopyFrom(const ClipState& other)
{
    clip = other.clip;
    time = other.time;
    rootReference = other.rootReference;
    facing = other.facing;
    drift = other.drift;
    sampledRoot = other.sampledRoot;
    sampledRotations = other.sampledRotations;
}

Vec3 ClipState::Advance(float dt, bool loop)
{
    Vec3 step;
    if (!clip) return step;
    const float duration = clip->duration;
    time += dt;
    // With duration 2, a time of 2.03 loops to 0.03 or holds at 2.
    if (time < 0.0f || duration - time < 0.001f) {
        if (loop)
            time -= duration;
        else
            time = duration;
        // Catches a time still out of range after one subtraction, as when a step exceeds the
        // clip.
        if (time > duration || time < 0.0f) time = 0.0f;
        // Measuring from the track's start keeps the wrap from showing as a jump back.
        if (loop) rootReference = clip->FirstRoot();
    }
    clip->Sample(time, sampledRoot, sampledRotations);
    step.x = sampledRoot.x - rootReference.x;
    step.y = rootReference.y;
    step.z = sampledRoot.z - rootReference.z;
    rootReference = sampledRoot;
    return step;
}

float ClipState::TimeToEvent() const
{
    return clip ? clip->EventTime() - time : -1000.0f;
}
