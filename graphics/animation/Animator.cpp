/*
 * Moves a body forward one step at a time and leaves its world and bone matrices matching the new
 * pose. A clip passes from queued to target to current, except that the first one goes straight to
 * current. The value of crossFadeLeft picks the path through Update: -1 means no fade, above 0 a
 * fade is running, and exactly 0 means the next step completes it. Each playing step advances the
 * clips, applies root motion and drift, then builds the matrices from the result.
 */
#include "graphics/animation/Animator.h"

#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"

namespace {

// True from the contact frame of a one-contact clip onward: with eventCount 16 that is (16 - 1) /
// 30 = 0.5 s.
bool EventReached(const ClipState& state)
{
    return state.clip && state.clip->eventKind == kClipEventPoint &&
           state.clip->EventTime() <= state.time;
}

// The last part is as long as a cross-fade, so a fade begun here can run while the old clip still
// has frames: a 1 s clip enters it after 0.8 s. The state must hold a clip.
bool InLastPart(const ClipState& state)
{
    return state.clip->duration - kCrossFadeLength < state.time;
}

}  // namespace

Animator::Animator()
{
    Reset(1.0f);
}

// Keeps bank and limbsOnDemand, and leaves the matrices as they were until the next build.
void Animator::Reset(float newScale)
{
    position.Clear();
    facing.Reset();
    scale = newScale;
    current.Reset();
    queued.Reset();
    target.Reset();
    clipEnding = 0;
    crossFadeLeft = -1.0f;
    crossFadeLength = kCrossFadeLength;
    limbsStale = 0;
}

// The net lies at x = 0; a body exactly on that line faces +x.
Facing Animator::FacingTowardNet() const
{
    Facing toward;
    toward.Set(position.x > 0.0f ? -1.0f : 1.0f, 0.0f);
    return toward;
}

void Animator::StartClip(AnimationClip* clip, const Facing& clipFacing)
{
    if (!clip) return;
    if (!current.clip)
        current.Start(clip, 0.0f, clipFacing);
    else
        queued.Start(clip, 0.0f, clipFacing);
}

void Animator::StartClipByIndex(int index)
{
    AnimationClip* clip = bank ? bank->GetClip(index) : nullptr;
    if (!clip) return;
    Facing clipFacing;
    if (clip->kind != kClipKindReferee) clipFacing = FacingTowardNet();
    StartClip(clip, clipFacing);
}

// Sets the facing to the target's exactly, since the blending steps only approach it. The copy
// into current must come before target is reset.
void Animator::FinishCrossFade()
{
    facing = target.facing;
    crossFadeLeft = -1.0f;
    current.CopyFrom(target);
    target.Reset();
    clipEnding = 0;
}

// Facing holds the sine of the yaw in x and the cosine in z, so a clip step along +z moves a body
// with facing (1, 0) along +x. The x and z parts add up, while y is a height that replaces the old
// one.
void Animator::ApplyRootMotion(const Vec3& step)
{
    const float s = scale;
    const float sine = facing.x;
    const float cosine = facing.z;
    position.x += (cosine * step.x + sine * step.z) * s;
    position.z += (cosine * step.z - sine * step.x) * s;
    position.y = s * step.y;
}

void Animator::BuildWorldMatrix()
{
    const float s = scale;
    const float sine = facing.x;
    const float cosine = facing.z;
    float* m = world.m;
    m[0] = cosine * s;
    m[1] = 0.0f;
    m[2] = -sine * s;
    m[3] = 0.0f;
    m[4] = 0.0f;
    m[5] = s;
    m[6] = 0.0f;
    m[7] = 0.0f;
    m[8] = sine * s;
    m[9] = 0.0f;
    m[10] = cosine * s;
    m[11] = 0.0f;
    m[12] = position.x;
    m[13] = position.y;
    m[14] = position.z;
    m[15] = 1.0f;
}

void Animator::BlendFacing(const Facing& a, const Facing& b, float t)
{
    Quaternion qa, qb, q;
    qa.FromYaw(std::atan2(a.x, a.z));
    qb.FromYaw(std::atan2(b.x, b.z));
    q.Slerp(qa, qb, t);
    // Double-angle formulas turn the half-angle quaternion back into sine and cosine: 2yw is the
    // sine of the yaw, w² - y² its cosine.
    facing.Set(2.0f * q.y * q.w, q.w * q.w - q.y * q.y);
}

Vec3 Animator::ToWorld(const Vec3& local, bool addPosition) const
{
    Vec3 out;
    facing.RotateScaled(out, local, scale);
    if (addPosition) out.AddAssign(position);
    return out;
}

Vec3 Animator::ToLocalDirection(const Vec3& v) const
{
    const float sine = facing.x;
    const float cosine = facing.z;
    Vec3 out;
    out.x = cosine * v.x - sine * v.z;
    out.y = v.y;
    out.z = cosine * v.z + sine * v.x;
    return out;
}

// Calls EnsureLimbs so that all 18 matrices are ready even when limbsOnDemand is set.
void Animator::BuildPose(const ClipPose& pose, std::span<const Vec3, kBoneOffsetCount> boneOffsets)
{
    BuildBones(pose, nullptr, 0.0f, boneOffsets);
    EnsureLimbs();
}

void Animator::BuildBone(int bone, const ClipPose& from, const ClipPose* to, float w,
                         std::span<const Vec3, kBoneOffsetCount> boneOffsets)
{
    Quaternion rotation;
    if (to)
        rotation.Slerp(from[bone], (*to)[bone], w);
    else
        rotation = from[bone];
    // The root bone gets no translation, because the body's place is in the world matrix.
    if (bone == 0) {
        boneMatrices[0].FromQuaternion(rotation);
        return;
    }
    Matrix4 local;
    local.FromQuaternion(rotation);
    local.SetTranslation(boneOffsets[bone - 1]);
    boneMatrices[bone].Multiply(boneMatrices[g_AthleteBoneParents[bone]], local);
}

void Animator::BuildBones(const ClipPose& from, const ClipPose* to, float w,
                          std::span<const Vec3, kBoneOffsetCount> boneOffsets)
{
    limbsStale = limbsOnDemand ? 1 : 0;
    if (limbsStale) {
        limbPose.from = from;
        if (to) limbPose.to = *to;
        limbPose.weight = w;
        limbPose.blended = to != nullptr;
        // Only the pointer is kept, so the caller's offsets must stay alive and unchanged until
        // EnsureLimbs has run.
        limbPose.offsets = boneOffsets.data();
    }
    // Each bone after its parent: a limb's parent is a trunk bone or an earlier limb bone.
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone)
        if (!limbsStale || IsTrunkBone(bone)) BuildBone(bone, from, to, w, boneOffsets);
}

// Builds on the trunk matrices of the same pose, so those must not change in between. Further
// calls return at once until the next build.
void Animator::EnsureLimbs()
{
    if (!limbsStale) return;
    limbsStale = 0;
    const std::span<const Vec3, kBoneOffsetCount> offsets(limbPose.offsets, kBoneOffsetCount);
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone)
        if (!IsTrunkBone(bone))
            BuildBone(bone, limbPose.from, limbPose.blended ? &limbPose.to : nullptr, limbPose.weight, offsets);
}

// Needs a current clip; as one is playing, StartClip puts the follow-up in queued, and Update can
// promote it in the same step.
void Animator::StartFollowUp()
{
    const AnimationClip* clip = current.clip;
    if (bank) {
        AnimationClip* next;
        Facing nextFacing = facing;
        // The order of the tests matters. A ball track that lasts to the clip's end, such as 31
        // points in a 1 s clip, leads to the hold-ball clip. A one-contact clip turns the body
        // back to the net unless its kind keeps the facing.
        if (clip->kind == kClipKindReferee) {
            next = bank->GetClip(kSlotRefereeIdle);
        } else if (clip->eventKind == kClipEventTrack && clip->duration - clip->EventTime() < 0.001f) {
            next = bank->GetClip(kSlotHoldBall);
        } else if (clip->eventKind == kClipEventPoint && clip->kind != kClipKindKeepFacing) {
            next = bank->GetClip(bank->RandomIdleAnimation(false));
            nextFacing = FacingTowardNet();
        } else {
            next = bank->GetClip(bank->RandomIdleAnimation(false));
        }
        // An empty slot is skipped: the clip keeps looping until one is started.
        if (next) StartClip(next, nextFacing);
    }
    clipEnding = 1;
}

// Overwrites target, so a running fade has to be finished first.
void Animator::PromoteQueued()
{
    target.CopyFrom(queued);
    queued.Reset();
    crossFadeLength = kCrossFadeLength;
    crossFadeLeft = kCrossFadeLength;
}

void Animator::Update(float dt, std::span<const Vec3, kBoneOffsetCount> boneOffsets)
{
    if (crossFadeLeft > 0.0f && current.clip && target.clip) {
        Vec3 stepA = current.Advance(dt, false);
        Vec3 stepB = target.Advance(dt, true);
        // The weight of the target clip: 0 with 0.2 s left, 0.5 with 0.1 s left.
        const float w = 1.0f - crossFadeLeft / crossFadeLength;
        // Horizontal motion comes from the target clip alone, but the height is blended so that
        // the body doesn't jump between two root heights.
        stepB.y = (1.0f - w) * stepA.y + w * stepB.y;
        ApplyRootMotion(stepB);
        const Facing from = facing;
        BlendFacing(from, target.facing, w);
        // Drift is a velocity that carries the body until the contact point; from then on it is
        // cleared.
        if (EventReached(target)) target.drift.Clear();
        position.AddScaled(target.drift, dt);
        BuildWorldMatrix();
        BuildBones(current.sampledRotations, &target.sampledRotations, w, boneOffsets);
        // Stops at exactly 0, which the finishing test below compares with. A negative rest, such
        // as 0.01 - 0.016, would match neither branch of the fade.
        crossFadeLeft = crossFadeLeft - dt > 0.0f ? crossFadeLeft - dt : 0.0f;
    } else {
        Vec3 stepA;
        if (crossFadeLeft == 0.0f && target.clip) {
            stepA = target.Advance(dt, true);
            FinishCrossFade();
        } else if (current.clip) {
            stepA = current.Advance(dt, true);
            if (InLastPart(current) && !(current.clip->clipFlags & kClipFlagRandomStart)) StartFollowUp();
        } else {
            BuildWorldMatrix();  // nothing plays yet
            return;
        }

        // From here on current holds a clip, also after a fade has just finished. The comparison
        // with -1 is exact because that value is only ever assigned, not computed.
        if (queued.clip && crossFadeLeft == -1.0f &&
            ((current.clip->clipFlags & kClipFlagQueueAtOnce) || InLastPart(current)))
            PromoteQueued();

        ApplyRootMotion(stepA);
        if (EventReached(current)) current.drift.Clear();
        position.AddScaled(current.drift, dt);
        BuildWorldMatrix();
        BuildBones(current.sampledRotations, nullptr, 0.0f, boneOffsets);
    }

    // Cuts a fade short when its target is just an in-place clip, or a standing clip with
    // something else waiting. The target becomes current at once and the queued clip starts a full
    // fade of its own, instead of waiting for the first to end.
    if (queued.clip && crossFadeLeft > 0.0f && target.clip &&
        (target.clip->kind == kClipKindInPlace ||
         (target.clip->kind == kClipKindStanding && queued.clip->kind != kClipKindStanding))) {
        FinishCrossFade();
        PromoteQueued();
    }
}
