// The animated core of every body (athletes, referee, editor previews): plays clips
// of an AnimationBank, cross-fades from one clip to the next over 0.2 s, moves the
// body by the clips' root motion turned by its facing and scaled by its size, picks
// a follow-up clip by itself when a clip ends, and builds the body's world matrix and
// the 18 bone matrices of the skeleton.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/animation/ClipState.h"
#include "shell/maths/Maths.h"

class AnimationBank;
class AnimationClip;

constexpr float kCrossFadeLength = 0.2f;
constexpr int kBoneOffsetCount = kSkeletonBoneCount - 1;  // bones 1 to 17, from their parents

class Animator {
public:
    Animator();

    // Set-up
    void Reset(float newScale);

    // Starting clips. StartClip plays at once when nothing plays, otherwise queues
    // (replacing what was queued); a null clip is ignored.
    void StartClip(AnimationClip* clip, const Facing& clipFacing);
    // A clip of the bank: facing +z for a referee clip, else toward the net; nothing
    // when the slot is empty.
    void StartClipByIndex(int index);

    // Per step: advances the clips, moves the body, builds the matrices.
    void Update(float dt, std::span<const Vec3, kBoneOffsetCount> boneOffsets);
    // With limbsOnDemand, Update builds only the trunk's bones (0, 1 and 8 to 11, from
    // the root to the head) and keeps the pose the others are built from; EnsureLimbs
    // then builds them, exactly as Update would have.
    void EnsureLimbs();
    static bool IsTrunkBone(int bone) { return bone <= 1 || (bone >= 8 && bone <= 11); }

    // Geometry. ToWorld turns a clip-space vector by the facing and scales it, adding
    // the position when asked; ToLocalDirection is the inverse turn, without scale.
    Vec3 ToWorld(const Vec3& local, bool addPosition) const;
    Vec3 ToLocalDirection(const Vec3& v) const;
    // Builds the bone matrices of one pose with no cross-fade (the editors and the data
    // builder pose bodies with it).
    void BuildPose(const ClipPose& pose, std::span<const Vec3, kBoneOffsetCount> boneOffsets);

    // Pieces of the step, also used by the athletes and the referee
    void FinishCrossFade();
    void ApplyRootMotion(const Vec3& step);
    void BuildWorldMatrix();
    void BlendFacing(const Facing& a, const Facing& b, float t);

    // State
    AnimationBank* bank = nullptr;
    Vec3 position;
    Facing facing;
    float scale = 1.0f;
    Matrix4 world;
    ClipState current;
    ClipState queued;
    ClipState target;
    float crossFadeLeft = -1.0f;
    float crossFadeLength = kCrossFadeLength;
    uint8_t clipEnding = 0;
    std::array<Matrix4, kSkeletonBoneCount> boneMatrices;
    bool limbsOnDemand = false;
    uint8_t limbsStale = 0;  // the limbs' bones wait for EnsureLimbs (whoever sets them all clears it)

private:
    // The last built pose, for the limbs built on demand.
    struct LimbPose {
        ClipPose from;
        ClipPose to;
        float weight = 0.0f;
        bool blended = false;
        const Vec3* offsets = nullptr;
    };
    void BuildBone(int bone, const ClipPose& from, const ClipPose* to, float w,
                   std::span<const Vec3, kBoneOffsetCount> boneOffsets);
    LimbPose limbPose;

    Facing FacingTowardNet() const;
    void StartFollowUp();
    void PromoteQueued();
    void BuildBones(const ClipPose& from, const ClipPose* to, float w,
                    std::span<const Vec3, kBoneOffsetCount> boneOffsets);
};
