// Clips built in memory for the animation tests: a root track and per-bone rotations
// given as functions of the frame number.
#pragma once
#include <cmath>
#include <functional>
#include <memory>

#include "graphics/animation/AnimationClip.h"

inline Quaternion YawQuaternion(float radians)
{
    Quaternion q;
    return q.FromYaw(radians);
}

inline Quaternion IdentityQuaternion()
{
    return Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
}

struct ClipSpec {
    int frames = 4;
    uint8_t kind = 0;
    uint8_t flags = 0;
    std::function<Vec3(int)> root = [](int) { return Vec3{0.0f, 9.7f, 0.0f}; };
    std::function<Quaternion(int bone, int frame)> rotation = [](int, int) { return IdentityQuaternion(); };
    uint32_t eventKind = kClipEventNone;
    uint16_t eventCount = 0;
};

inline std::unique_ptr<AnimationClip> MakeClip(const ClipSpec& recipe)
{
    auto clip = std::make_unique<AnimationClip>();
    clip->frameCount = uint16_t(recipe.frames);
    clip->kind = recipe.kind;
    clip->clipFlags = recipe.flags;
    for (int f = 0; f < recipe.frames; ++f) clip->rootTrack.push_back(recipe.root(f));
    for (int b = 0; b < kSkeletonBoneCount; ++b)
        for (int f = 0; f < recipe.frames; ++f) clip->boneTracks[b].push_back(recipe.rotation(b, f));
    clip->eventKind = recipe.eventKind;
    clip->eventCount = recipe.eventCount;
    if (recipe.eventKind == kClipEventPoint) clip->eventPoints.push_back(Vec3{1.0f, 2.0f, 3.0f});
    if (recipe.eventKind == kClipEventTrack)
        for (int i = 0; i < recipe.eventCount; ++i) clip->eventPoints.push_back(Vec3{float(i), 0.0f, 0.0f});
    clip->BuildSlerpTables();
    return clip;
}

// A clip whose root moves forward at the given speed (units per second).
inline ClipSpec MovingSpec(int frames, float speed)
{
    ClipSpec recipe;
    recipe.frames = frames;
    recipe.root = [speed](int f) { return Vec3{0.0f, 9.7f, speed * float(f) / 30.0f}; };
    return recipe;
}
