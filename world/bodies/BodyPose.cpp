// The body's simulation step: animation, head look, breast jiggle and sand spurts.
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "graphics/models/SkinnedModel.h"
#include "world/bodies/BodyModel.h"
#include "world/bodies/SkeletonPose.h"
#include "world/sand/SandSpurts.h"

namespace {

constexpr float kLookCone = -0.5f;       // the head turns for targets within 60 degrees of the face
constexpr float kLookBlendRate = 3.0f;   // per second
constexpr float kJiggleReset = 10.0f;    // a mass farther from its anchor than this is put back
constexpr float kSpurtHeight = -1.0f;    // a lower leg's box reaching this low throws sand
constexpr float kSpurtStrength = 300.0f;
// The springs are stable only for short steps (the stiffest at about 1/22 s): a longer
// step, as the portrait takes, is run as this long.
constexpr float kLongestJiggleStep = 1.0f / 30.0f;

struct JiggleRow {
    float k, c;
};
constexpr JiggleRow kJiggleTable[9] = {{4, 2000}, {7, 1500}, {9, 750},  {6, 2000}, {8, 1000},
                                       {9, 750},  {14, 2000}, {8, 1000}, {14, 500}};

// The breast anchors on the front of the upper chest, in its frame: right side, left side.
const Vec3 kJiggleAnchorPoints[2] = {{1.12f, 0.96f, -0.8f}, {1.12f, 0.96f, 0.8f}};

}  // namespace

Vec3 BodyModel::JiggleAnchor(int side) const
{
    Vec3 anchor;
    parts[kPartChest].matrix.TransformPoint(anchor, kJiggleAnchorPoints[side]);
    return anchor;
}

void BodyModel::Update(float dt, const Vec3& lookTarget)
{
    animator.limbsOnDemand = partsOnDemand;
    animator.Update(dt, BoneOffsets());
    Pose(lookTarget, dt);
    if (partsOnDemand) {
        // The head look starts from this head matrix next step; the rest waits for a query.
        parts[kPartHead].matrix.Multiply(animator.world, animator.boneMatrices[g_BodyPartBones[kPartHead]]);
        partsWorld = animator.world;
        partsStale = 1;
    } else {
        UpdatePartBoxes();
    }
    if (looksAnimated) {
        EnsurePartBoxes();
        SimulateHair(dt);
        if (body && body->boneCount == kMaxSkinBones) {
            skeletonDirty = 1;
            RunBreastJiggle(dt);
        }
    }
    if (sandSpurts) KickSand();
}

void BodyModel::RunBreastJiggle(float dt)
{
    dt = std::fmin(dt, kLongestJiggleStep);
    const JiggleRow row = kJiggleTable[jiggleIndex >= 0 && jiggleIndex < 9 ? jiggleIndex : 4];
    const float limits[3] = {0.01f * row.k, 0.02f * row.k, 0.01f * row.k};
    breastBones[0] = animator.boneMatrices[9];
    breastBones[1] = animator.boneMatrices[9];
    for (int side = 0; side < 2; ++side) {
        const Vec3 anchor = JiggleAnchor(side);
        jiggleAnchors[side] = anchor;
        Vec3& mass = jiggleMasses[side];
        Vec3& velocity = jiggleVelocities[side];
        Vec3 d;
        d.Sub(anchor, mass);
        float* dc[3] = {&d.x, &d.y, &d.z};
        bool reset = false;
        for (float* c : dc) reset |= !std::isfinite(*c) || *c > kJiggleReset || *c < -kJiggleReset;
        if (reset) {
            mass = anchor;
            velocity.Clear();
            d.Clear();
        }
        float* mc[3] = {&mass.x, &mass.y, &mass.z};
        const float* ac[3] = {&anchor.x, &anchor.y, &anchor.z};
        const float* vc[3] = {&velocity.x, &velocity.y, &velocity.z};
        for (int axis = 0; axis < 3; ++axis) {
            float& component = *dc[axis];
            const float cut = std::fmax(-limits[axis], std::fmin(limits[axis], component));
            if (cut != component) {
                component = cut;
                *mc[axis] = *ac[axis] - cut;
            }
            // Moving toward the anchor, the spring pulls less: the play damps itself.
            if (component * *vc[axis] > 0.0f) component *= limits[axis];
        }
        velocity.AddScaled(d, dt * row.c);
        mass.AddScaled(velocity, dt);
    }
    // The offsets go into the body frame; the right side (anchor A) moves bone 19.
    for (int side = 0; side < 2; ++side) {
        Vec3 offset, local, at;
        offset.Sub(jiggleMasses[side], jiggleAnchors[side]);
        animator.world.InverseRotate(local, offset);
        Matrix4& bone = breastBones[side == 0 ? 1 : 0];
        bone.GetTranslation(at);
        at.AddAssign(local);
        at.y += 1.5f * (1.0f - breastScale);
        bone.SetTranslation(at);
    }
}

void BodyModel::KickSand()
{
    EnsurePartBoxes();
    for (int part : {kPartRightLowerLeg, kPartLeftLowerLeg}) {
        BodyPart& leg = parts[part];
        const float bottom = leg.box.min.y;
        if (bottom <= kSpurtHeight && leg.previousBottom > kSpurtHeight)
            sandSpurts->Spawn(0.5f * (leg.box.min.x + leg.box.max.x), 0.5f * (leg.box.min.z + leg.box.max.z),
                              kSpurtStrength * (leg.previousBottom - bottom));
        leg.previousBottom = bottom;
    }
}

void BodyModel::Pose(const Vec3& target, float dt)
{
    // Without a clip there is no animated head to blend from: nothing turns.
    const AnimationClip* clip = animator.current.clip;
    if (!clip) return;
    bool look = (clip->clipFlags & kClipFlagHeadLook) != 0;
    if (!look && lookBlend == -1.0f) return;

    Matrix4 neck, neckInv;
    neck.Multiply(animator.world, animator.boneMatrices[10]);
    neck.InvertAffine(neckInv);
    Matrix4& head = parts[kPartHead].matrix;
    Quaternion desired;
    if (look) {
        Vec3 headAt, dir;
        head.GetTranslation(headAt);
        dir.Sub(target, headAt);
        dir.Normalize();
        Vec3 back = AxisOf(neck, 1);  // the neck's +y faces backward
        back.Normalize();
        Vec3 a, third, first;
        a.SetScaled(dir, -1.0f);
        third.Set(a.z, 0.0f, -a.x);
        if (dir.Dot(back) > kLookCone || third.Normalize() < 1e-6f) {
            look = false;
            if (lookBlend == -1.0f) return;
        } else {
            first.Cross(a, third);
            first.Normalize();
            Matrix4 r;
            r.SetIdentity();
            const Vec3 axes[3] = {first, a, third};
            for (int c = 0; c < 3; ++c) {
                r.m[4 * c] = axes[c].x;
                r.m[4 * c + 1] = axes[c].y;
                r.m[4 * c + 2] = axes[c].z;
            }
            desired.FromMatrix(r);
        }
    }
    if (!look) {
        head.Multiply(animator.world, animator.boneMatrices[11]);
        desired = RotationOf(head);
    }
    if (lookBlend == -1.0f) {
        head.Multiply(animator.world, animator.boneMatrices[11]);
        headLook = RotationOf(head);
    }
    if (look)
        lookBlend = std::fmax(lookBlend, 0.0f) + kLookBlendRate * dt;
    else
        lookBlend = std::fmin(lookBlend, 0.0f) - kLookBlendRate * dt;
    if (lookBlend > 1.0f || lookBlend < -1.0f) {
        lookBlend = lookBlend > 0.0f ? 1.0f : -1.0f;
        headLook = desired;
    } else {
        headLook.Slerp(headLook, desired, std::fabs(lookBlend));
    }
    Matrix4 rotation, local;
    rotation.FromQuaternion(headLook);
    local.Multiply(neckInv, rotation);
    local.ScaleAxes(animator.scale);
    local.SetTranslation(BoneOffsets()[10]);
    animator.boneMatrices[11].Multiply(animator.boneMatrices[10], local);
    head.Multiply(animator.world, animator.boneMatrices[11]);
}
