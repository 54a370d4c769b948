// Capturing a frame of the scene, and the live state that playback saves.
#include <algorithm>
#include <cmath>

#include "graphics/models/Model.h"
#include "sim/ball/Ball.h"
#include "states/replay/Replay.h"
#include "world/bodies/BodyModel.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/sea/Sea.h"
#include "world/venue/sky/Cloud.h"

namespace {

constexpr float kUnitTolerance = 1e-4f;  // squared axis lengths this close to 1 need no rescaling

}  // namespace

// A scale is recognised by the first axis alone, so it must show there. With a scale of 1.1 the
// squared length is 1.21, and the axes are divided by 1.1 before the quaternion is taken.
void PackedTransform::Pack(const Matrix4& m)
{
    // The rotation of a matrix that may carry a scale: each axis is taken at unit length.
    const float* x = m.m;
    const float lengthSquared = x[0] * x[0] + x[1] * x[1] + x[2] * x[2];
    if (std::fabs(lengthSquared - 1.0f) < kUnitTolerance) {
        rotation.FromMatrix(m);
    } else {
        Matrix4 unit = m;
        for (int c = 0; c < 3; ++c) {
            float* axis = &unit.m[4 * c];
            const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
            // An axis of zero length stays as it is, which avoids dividing by zero.
            if (length > 0.0f)
                for (int r = 0; r < 3; ++r) axis[r] /= length;
        }
        rotation.FromMatrix(unit);
    }
    m.GetTranslation(position);
}

// The result carries no scale; WriteBody puts the animator's scale back on the world matrix
// afterwards.
void PackedTransform::Unpack(Matrix4& m) const
{
    m.FromQuaternion(rotation);
    m.SetTranslation(position);
}

void PackedTransform::Blend(const PackedTransform& a, const PackedTransform& b, float t)
{
    rotation.Slerp(a.rotation, b.rotation, t);
    position.WeightedSum(a.position, 1.0f - t, b.position, t);
}

void ReplayFrame::PackBodies() const
{
    // Code that writes capturedBodies must clear this flag, as Capture and CopyFrom do; otherwise
    // playback would show the pose the slot held before.
    if (bodiesPacked) return;
    for (int b = 0; b < kReplayBodies; ++b)
        for (int i = 0; i < kReplayBodyTransforms; ++i) bodies[b][i].Pack(capturedBodies[b][i]);
    bodiesPacked = true;
}

// Fixes the hair and board storage in advance, so that Capture copies into it without allocating.
// Capture and playback clip to these sizes, so bodies bound later with longer chains are recorded
// in part.
void Replay::SizeFrame(ReplayFrame& frame) const
{
    for (int b = 0; b < kReplayBodies; ++b)
        frame.hair[b].assign(bodies[b] && bodies[b]->HasHairChain() ? bodies[b]->hairNodes.size() : 0, Vec3{});
    frame.boardScroll.assign(arena && arena->sponsors ? arena->sponsorQuads.size() : 0, 0.0f);
}

void Replay::Capture(ReplayFrame& frame) const
{
    frame.bodiesPacked = false;
    for (int b = 0; b < kReplayBodies; ++b) {
        BodyModel* body = bodies[b];
        if (!body) continue;
        // Limbs that wait for a query (headless bodies only) are taken as they stand.
        Matrix4* out = frame.capturedBodies[b];
        // WriteBody builds its targets in this same order: world, skeleton bones, then the two
        // breast bones. A change here must be made there too.
        out[0] = body->animator.world;
        std::copy(body->animator.boneMatrices.begin(), body->animator.boneMatrices.end(), out + 1);
        out[1 + kSkeletonBoneCount] = body->breastBones[0];
        out[2 + kSkeletonBoneCount] = body->breastBones[1];
        const size_t n = std::min(frame.hair[b].size(), body->hairNodes.size());
        std::copy(body->hairNodes.begin(), body->hairNodes.begin() + n, frame.hair[b].begin());
    }
    if (ball) frame.ball.Pack(ball->orientation);
    if (net) {
        frame.netMoving = net->animating;
        // The grid comes first and the antennas follow in one flat list, which WriteNet and
        // RestoreLive split at kNetRows * kNetColumns.
        std::copy(&net->grid[0][0], &net->grid[0][0] + kNetRows * kNetColumns, frame.netPoints);
        std::copy(&net->antennas[0][0], &net->antennas[0][0] + 2 * kAntennaPoints,
                  frame.netPoints + kNetRows * kNetColumns);
    }
    // The pointer is compared before it is followed, since the spurts can be deleted while it is
    // still held.
    if (spurts && spurts == GetSandSpurts())
        std::copy(std::begin(spurts->slots), std::end(spurts->slots), std::begin(frame.spurts));
    if (arena) {
        frame.crowdFrame = arena->crowdClock;
        frame.crowdMood = static_cast<float>(arena->crowdMood);
        if (arena->sponsors && !frame.boardScroll.empty()) {
            const std::vector<ModelVertex>& vertices = arena->sponsors->submeshes[0].vertices;
            for (size_t k = 0; k < frame.boardScroll.size() && k < arena->sponsorQuads.size(); ++k) {
                // The v of one vertex stands for the whole board, because playback shifts the
                // quad's vertices by a common amount.
                const uint16_t index = arena->sponsorQuads[k].indices[0];
                frame.boardScroll[k] = index < vertices.size() ? vertices[index].v : 0.0f;
            }
        }
        if (arena->sea) frame.seaTime = arena->sea->seaTime;
        if (arena->cloud) {
            frame.cloudPosition[0] = arena->cloud->driftU;
            frame.cloudPosition[1] = arena->cloud->driftV;
            frame.cloudPosition[2] = arena->cloud->sliceValue;
        }
    }
}
