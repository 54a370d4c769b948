// One skeletal animation of the 18-bone body skeleton, read from a ".qnm" file and
// played at 30 frames per second: a root-position track, one rotation track per
// bone, and optional event points where and when a stroke meets the ball.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/animation/SlerpStep.h"
#include "shell/GameNumbers.h"
#include "shell/maths/Maths.h"

constexpr float kClipFrameRate = 30.0f;
constexpr int kClipNameSize = 13;  // "ANIM_" + 7 characters + terminator

// Event kinds of a clip file.
constexpr uint32_t kClipEventNone = 0;
constexpr uint32_t kClipEventPoint = 1;  // one contact point; count = its frame + 1
constexpr uint32_t kClipEventTrack = 2;  // one point per frame up to count

// Index-file flag bits.
constexpr uint8_t kClipFlagRandomStart = 1;
constexpr uint8_t kClipFlagQueueAtOnce = 2;
constexpr uint8_t kClipFlagHeadLook = 4;

using ClipPose = std::array<Quaternion, kSkeletonBoneCount>;

class AnimationClip {
public:
    AnimationClip();

    // Files. Read takes a file opened by the caller (who closes it) and validates the
    // whole clip against the bytes present: at least 2 frames, event kind 0 to 2, a
    // contact frame within the clip and an event track of 2 points up to one a frame.
    // On failure the clip is left empty. Write refuses what Read would refuse.
    bool Read(FILE* file);
    bool Write(const char* path) const;
    // Computes duration, the slerp tables and the frames sampling reads from the tracks
    // (Read does this; code that fills or changes the tracks itself calls it).
    void BuildSlerpTables();

    // Sampling. The time is clamped to 0..duration; the result goes to the caller,
    // since many bodies play one clip at once.
    void Sample(float time, Vec3& root, ClipPose& rotations) const;
    // The root position of the first frame as sampling gives it.
    Vec3 FirstRoot() const;
    // (eventCount - 1) / 30: the contact time of a kind-1 clip, the end of a track.
    float EventTime() const;

    // Geometry the planners place strokes with. The contact point is the stored point of
    // a one-contact clip in clip space (its y the height above the ground); the offsets
    // are turned by a facing and scaled as the animator turns root motion.
    Vec3 ContactPoint() const;
    Vec3 ContactOffset(float scale, const Facing& facing) const;
    // (contact point - root at frame int(time x 30)), scaled and turned.
    Vec3 ContactOffsetAt(float scale, const Facing& facing, float time) const;
    Vec3 RootAtContact() const;  // the root at frame eventCount - 1
    Vec3 RootAtEnd() const;      // the root at the last frame

    // Fields filled by the animation bank from its index files
    int16_t slot = 0;
    char clipName[kClipNameSize] = {};
    uint8_t kind = 0;
    uint8_t clipFlags = 0;
    int16_t requirement = 0;

    // Fields of the clip file
    uint32_t eventKind = kClipEventNone;
    uint16_t eventCount = 0;
    std::vector<Vec3> eventPoints;
    std::vector<Vec3> rootTrack;
    std::array<std::vector<Quaternion>, kSkeletonBoneCount> boneTracks;
    uint16_t frameCount = 0;
    float duration = 0.0f;
    std::array<std::vector<SlerpStep>, kSkeletonBoneCount> slerpTables;

private:
    // What sampling reads of one bone at one frame: its rotation and the slerp step to
    // the next frame (none at the last). A frame's bones lie side by side, so a sample
    // reads two short runs of memory instead of three scattered entries a bone.
    struct SampleBone {
        Quaternion rotation;
        SlerpStep step;
    };
    std::vector<SampleBone> sampleFrames;  // frame f, bone b at f x 18 + b

    void Clear();
};

// The kind byte of a clip, kClipKindNone for no clip.
inline int ClipKindOf(const AnimationClip* clip) { return clip ? clip->kind : kClipKindNone; }
