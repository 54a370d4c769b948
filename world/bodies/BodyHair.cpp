// The hair chain: point masses hanging from a root on the head, stepped at 30 Hz,
// held fairly straight, kept at their lengths and out of the head, chest and neck,
// then turned into the bone matrices of the skinned hair mesh.
#include <cmath>

#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "world/bodies/BodyModel.h"
#include "world/bodies/PointMass.h"
#include "world/bodies/SkeletonPose.h"

namespace {

constexpr float kGravity = 98.1f;           // units per second squared
constexpr float kBendRate = 25.0f;          // w = 25 h: how much of a node keeps its place
constexpr float kJumpSquared = 10.0f;       // the root this far from node 0 (squared): start again
constexpr float kDegenerate = 0.0001f;
const Vec3 kHeadCentre{1.05f, -0.44f, 0.0f};  // in the head's frame
constexpr float kNeckCentreY = 0.8f;
constexpr float kNeckRadius = 0.8f;
constexpr float kNeckLow = -1.0f, kNeckHigh = 2.0f;

// Puts a broken head matrix far away, so that nothing hangs from garbage.
void SanitiseHead(Matrix4& head)
{
    if (head.m[15] != 1.0f) {
        head.SetIdentity();
        head.m[12] = 1000.0f;
    }
}

}  // namespace

Vec3 BodyModel::HairRoot() const
{
    Vec3 root;
    parts[kPartHead].matrix.TransformPoint(root, hairRootOffset);
    return root;
}

void BodyModel::FreeHairChain()
{
    delete hairRig;
    hairRig = nullptr;
    hairNodes.clear();
    hairPrevNodes.clear();
    hairSegmentLengths.clear();
}

void BodyModel::InitHair()
{
    FreeHairChain();
    if (!hairSkinnedModel) return;
    const int n = hairSkinnedModel->boneCount;
    bool usable = n >= kMinHairBones && n <= kMaxSkinBones;
    for (int i = 0; usable && i < n - 1; ++i) usable = hairSkinnedModel->boneOffsets[i].x > 0.0f;
    if (!usable) {
        // A chain that cannot be posed: no hair rather than a broken one.
        hairSkinnedModel = nullptr;
        return;
    }
    hairRig = new HairRig;
    hairRig->boneCount = static_cast<uint8_t>(n);
    hairTime = 0.0f;
    hairNodes.assign(n - 1, Vec3{});
    hairPrevNodes.assign(n - 1, Vec3{});
    hairSegmentLengths.assign(n - 1, 0.0f);
    // Entry k - 1 is bone k's offset: the root (bone 1) is entry 0.
    hairRootOffset = hairSkinnedModel->boneOffsets[0];
    for (int i = 0; i < n - 1; ++i) {
        hairRig->bones[i].SetIdentity();
        hairSegmentLengths[i] = hairSkinnedModel->boneOffsets[i].x;
    }
    SanitiseHead(parts[kPartHead].matrix);
    ResetHair();
    if (textured) {
        hairModel = new Model;
        hairSkinnedModel->MakeCpuTarget(*hairModel);
    }
    parts[kPartHead].matrix.SetIdentity();
}

void BodyModel::ResetHair()
{
    if (!hairRig) return;
    const float s = sizeFactor;
    hairNodes[0] = HairRoot();
    hairPrevNodes[0] = hairNodes[0];
    for (size_t i = 0; i + 1 < hairNodes.size(); ++i) {
        hairNodes[i + 1] = hairNodes[i];
        hairNodes[i + 1].y -= s * hairSegmentLengths[i];
        hairPrevNodes[i + 1] = hairNodes[i + 1];
    }
    hairTime = 0.0f;
    hairLag.Clear();
    PoseHair(false);
}

void BodyModel::SimulateHair(float dt)
{
    if (!hairRig) return;
    const float s = sizeFactor;
    hairTime += dt;
    const Vec3 root = HairRoot();
    if (hairTime < kHairStep) {
        hairLag.Sub(root, hairNodes[0]);
        PoseHair(true);
        return;
    }
    Vec3 jump;
    jump.Sub(root, hairNodes[0]);
    if (jump.LengthSquared() > kJumpSquared) ResetHair();
    const size_t count = hairNodes.size();
    do {
        const float h = std::fmin(hairTime, kHairStep);
        hairTime -= h;
        const float fall = -h * h * s * kGravity;
        for (size_t i = 0; i < count; ++i) VerletStep(hairNodes[i], hairPrevNodes[i], fall, false);
        Vec3 headCentre;
        parts[kPartHead].matrix.TransformPoint(headCentre, kHeadCentre);
        Vec3 q = hairNodes[0];
        q.y += hairSegmentLengths[0];
        float previousLength = hairSegmentLengths[0];
        const float w = kBendRate * h;
        hairNodes[0] = root;
        for (size_t i = 1; i < count; ++i) {
            ConstrainHairNode(q, hairNodes[i - 1], hairNodes[i], w, previousLength, hairSegmentLengths[i - 1]);
            q = hairNodes[i - 1];
            previousLength = hairSegmentLengths[i - 1];
            const float length = s * hairSegmentLengths[i - 1];
            AnchoredDistanceConstraint(hairNodes[i], hairNodes[i - 1], length * length);
            CollideHairWithHead(hairNodes[i], hairPrevNodes[i], headCentre);
        }
        hairLag.Sub(root, hairNodes[0]);
    } while (hairTime > kHairStep);
    PoseHair(true);
}

void BodyModel::ConstrainHairNode(const Vec3& q, const Vec3& a, Vec3& b, float w, float previousLength, float length)
{
    // The straight continuation of the segment q-a, blended with where b is.
    Vec3 along, target;
    along.Sub(a, q);
    target.MulAdd(a, along, length / previousLength);
    b.WeightedSum(b, w, target, 1.0f - w);
}

void BodyModel::CollideHairWithHead(Vec3& p, Vec3& previous, const Vec3& c)
{
    const float s = sizeFactor;
    // Head sphere of radius s.
    Vec3 out;
    out.Sub(p, c);
    if (out.LengthSquared() < s * s) {
        out.Normalize();
        p.MulAdd(c, out, s);
    }
    // Upper chest: the rounded top edge, then the block the hair rests on.
    const float* C = chestShape;
    const float r = C[6];
    const Matrix4& chest = parts[kPartChest].matrix;
    Vec3 l;
    chestInverse.TransformPoint(l, p);
    Vec3 v{l.x - C[3], l.y - (C[1] + r), 0.0f};
    if (r > 0.0f && v.LengthSquared() < C[7]) {
        const float length = v.Length();
        if (length > 0.0f) {
            l.AddScaled(v, (r - length) / length);
            chest.TransformPoint(p, l);
        }
    }
    if (C[0] < l.x && l.x < C[3] && C[1] < l.y && l.y < C[4] && C[2] < l.z && l.z < C[5]) {
        l.y = l.y < 0.5f * (C[1] + C[4]) ? C[1] : C[4];
        chest.TransformPoint(p, l);
        // Pulling the previous position halfway along damps the sliding.
        Vec3 t;
        chestInverse.TransformPoint(t, previous);
        t.x = 0.5f * (t.x + l.x);
        t.z = 0.5f * (t.z + l.z);
        chest.TransformPoint(previous, t);
    }
    // Neck: an elliptic cylinder along its x axis, behind it.
    Vec3 n;
    neckInverse.TransformPoint(n, p);
    float y = 0.5f * (n.y - kNeckCentreY);
    const float ring = y * y + n.z * n.z;
    if (ring < kNeckRadius * kNeckRadius && kNeckLow < n.x && n.x < kNeckHigh) {
        const float length = std::sqrt(ring);
        if (length > 0.0f) {
            const float push = (kNeckRadius - length) / length;
            y += y * push;
            n.z += n.z * push;
        } else {
            y = kNeckRadius;  // on the axis: out behind
        }
        n.y = 2.0f * y + kNeckCentreY;
        neckMatrix.TransformPoint(p, n);
    }
}

void BodyModel::PoseHair(bool resetWhenDegenerate)
{
    if (!hairRig) return;
    const float s = sizeFactor;
    hairRig->bones[0] = parts[kPartHead].matrix;
    parts[kPartChest].matrix.InvertAffine(chestInverse);
    neckMatrix.InvertAffine(neckInverse);
    const int n = hairRig->boneCount;
    Vec3 back = AxisOf(animator.world, 2);
    back.Scale(-1.0f);
    back.Normalize();
    for (int i = 1; i < n; ++i) {
        Vec3 dir;
        if (i == n - 1)
            dir.Sub(hairNodes[i - 1], hairNodes[i - 2]);
        else
            dir.Sub(hairNodes[i], hairNodes[i - 1]);
        if (resetWhenDegenerate && std::fabs(dir.x) < kDegenerate && std::fabs(dir.y) < kDegenerate &&
            std::fabs(dir.z) < kDegenerate) {
            ResetHair();
            return;
        }
        dir.Normalize();
        Vec3 x, z;
        x.Cross(dir, back);
        x.Normalize();
        z.Cross(x, dir);
        z.Normalize();
        dir.Scale(s);
        z.Scale(s);
        x.Scale(s);
        Matrix4& m = hairRig->bones[i];
        m.SetIdentity();
        const Vec3* axes[3] = {&dir, &z, &x};
        for (int c = 0; c < 3; ++c) {
            m.m[4 * c] = axes[c]->x;
            m.m[4 * c + 1] = axes[c]->y;
            m.m[4 * c + 2] = axes[c]->z;
        }
        Vec3 at;
        at.Add(hairNodes[i - 1], hairLag);
        m.SetTranslation(at);
    }
}
