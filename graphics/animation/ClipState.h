// The playing state of one animation clip on one body: the time into it, the root
// position of the previous step (to turn the root track into per-step movement),
// the heading it is played with, an extra drift velocity, and the pose it was last
// sampled at. An Animator holds three: current, queued and cross-fade target.
#pragma once
#include "graphics/animation/AnimationClip.h"
#include "shell/maths/Maths.h"

class ClipState {
public:
    ClipState();

    // Set-up
    void Reset();
    // Starts the clip at the start time (a random time for a clip with the random
    // start flag) and samples it there.
    void Start(AnimationClip* newClip, float startTime, const Facing& newFacing);
    void CopyFrom(const ClipState& other);

    // Per step: advances by dt (wrapping with loop, holding at the end without),
    // samples the clip and returns the root motion: x and z as the change of the root
    // position, y as the root height of the previous step.
    Vec3 Advance(float dt, bool loop);

    // Queries
    // The clip's event time less the time played: negative after the contact (or the
    // track's end); -1000 with no clip.
    float TimeToEvent() const;

    // State
    AnimationClip* clip = nullptr;
    float time = 0.0f;
    Vec3 rootReference;
    Facing facing;
    Vec3 drift;
    // The pose of the last sample, kept per player so that two uses of one clip
    // (a cross-fade from a clip into itself) do not overwrite each other.
    Vec3 sampledRoot;
    ClipPose sampledRotations;
};
