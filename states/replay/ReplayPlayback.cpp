// Showing the ring: the transport along the timeline and the frames written into the
// live objects, blended between the two frames around the position.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/Texture.h"
#include "sim/ball/Ball.h"
#include "states/replay/Replay.h"
#include "world/bodies/BodyModel.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/sea/Sea.h"
#include "world/venue/sky/Cloud.h"

namespace {

// Bodies, net, venue and spurts closer than this to a frame take it whole: t 0.005 shows the first
// one unblended.
constexpr float kNearStart = 0.01f;
constexpr float kNearEnd = 0.99f;
constexpr float kSamePlace = 0.001f;

float Lerp(float a, float b, float t) { return (1.0f - t) * a + t * b; }

bool NearlyEqual2D(float ax, float az, float bx, float bz)
{
    return std::fabs(ax - bx) <= kSamePlace && std::fabs(az - bz) <= kSamePlace;
}

}  // namespace

// Call it with the live scene in place: whatever the objects hold is saved as the live state, and
// this has to happen before Interpolate overwrites them with the oldest frame.
void Replay::StartPlayback()
{
    // An empty ring has nothing to show: the live scene stays as it is.
    if (count == 0 || capacity == 0) return;
    playing = true;
    playIndex = Oldest();
    Capture(live);
    Interpolate(nullptr, &frames[playIndex], nullptr, 0.0f);
    playOffset = playTime = 0.0f;
}

// playOffset is the time into the frame at playIndex and playTime the time since the start. With
// durations of 0.05, an offset of 0.03 and dt 0.04 give 0.07, which becomes 0.02 in the next
// frame; from 0.02, a dt of -0.04 gives -0.02, which becomes 0.03 in the frame before. A dt of
// zero just shows the position again.
void Replay::Seek(float dt)
{
    if (!playing || count == 0) return;
    const int newest = Newest();
    const int oldest = Oldest();
    if (playIndex == newest && dt > 0.0f) return;
    if (playIndex == oldest && playOffset == 0.0f && dt < 0.0f) return;
    playOffset += dt;
    playTime += dt;
    while (playOffset > frames[playIndex].duration) {
        playOffset -= frames[playIndex].duration;
        playIndex = (playIndex + 1) % capacity;
        if (playIndex == newest) {
            // The newest frame is the end of the timeline, so the surplus is taken out of playTime
            // as well and the two stay in step.
            playTime -= playOffset;
            playOffset = 0.0f;
            break;
        }
    }
    while (playOffset < 0.0f) {
        if (playIndex == oldest) {
            playTime = 0.0f;
            playOffset = 0.0f;
            break;
        }
        playIndex = (playIndex - 1 + capacity) % capacity;
        playOffset += frames[playIndex].duration;
    }
    ShowPosition();
}

// Saves the live state anew, so that changes made to the scene since the last save are kept.
// Between two calls RestoreLive has to run, or the frame on show would be saved as live.
void Replay::ApplyPlayback()
{
    if (!playing || count == 0) return;
    Capture(live);
    ShowPosition();
}

void Replay::StopPlayback()
{
    // A second stop does nothing, so an old saved state is not written over a scene that has moved
    // on.
    if (!playing) return;
    playing = false;
    RestoreLive();
}

void Replay::ShowPosition()
{
    // The oldest frame has no previous one and the newest no next one (the ring's
    // neighbours there lie ten seconds away).
    const ReplayFrame& current = frames[playIndex];
    const ReplayFrame* next = playIndex == Newest() ? nullptr : &frames[(playIndex + 1) % capacity];
    const ReplayFrame* previous = playIndex == Oldest() ? nullptr : &frames[(playIndex - 1 + capacity) % capacity];
    // An offset of 0.02 in a frame of 0.05 gives 0.4; a frame without duration shows its start
    // instead of dividing by zero.
    float t = current.duration > 0.0f ? playOffset / current.duration : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    Interpolate(previous, &current, next, t);
}

void Replay::Interpolate(const ReplayFrame* previous, const ReplayFrame* current, const ReplayFrame* next, float t)
{
    // At the newest frame the current one stands in for the next, so the writers need no null
    // test. The ball is still told that there is none, which skips its blend and its parabola.
    if (!next) {
        next = current;
        t = 0.0f;
    }
    for (int b = 0; b < kReplayBodies; ++b) WriteBody(b, current, next, t);
    WriteBall(previous, current, next == current ? nullptr : next, t);
    WriteNet(current, next, t);
    WriteArena(*current, *next, t, true);
    WriteSpurts(*current, *next, t);
}

void Replay::WriteBody(int index, const ReplayFrame* a, const ReplayFrame* b, float t)
{
    BodyModel* body = bodies[index];
    if (!body) return;
    Matrix4* targets[kReplayBodyTransforms];
    targets[0] = &body->animator.world;
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) targets[1 + bone] = &body->animator.boneMatrices[bone];
    targets[1 + kSkeletonBoneCount] = &body->breastBones[0];
    targets[2 + kSkeletonBoneCount] = &body->breastBones[1];
    const ReplayFrame* single = t < kNearStart ? a : (t > kNearEnd ? b : nullptr);
    std::vector<Vec3>& nodes = body->hairNodes;
    // Both frames are packed before either is read, as a slot may hold just the captured matrices
    // until now; later calls return at once.
    a->PackBodies();
    b->PackBodies();
    if (single) {
        for (int i = 0; i < kReplayBodyTransforms; ++i) single->bodies[index][i].Unpack(*targets[i]);
        const size_t n = std::min(nodes.size(), single->hair[index].size());
        std::copy(single->hair[index].begin(), single->hair[index].begin() + n, nodes.begin());
    } else {
        for (int i = 0; i < kReplayBodyTransforms; ++i) {
            PackedTransform blend;
            blend.Blend(a->bodies[index][i], b->bodies[index][i], t);
            blend.Unpack(*targets[i]);
        }
        const size_t n = std::min({nodes.size(), a->hair[index].size(), b->hair[index].size()});
        for (size_t k = 0; k < n; ++k) nodes[k].WeightedSum(a->hair[index][k], 1.0f - t, b->hair[index][k], t);
    }
    // Packing dropped the scale, so without this a scaled athlete would be shown at unit size.
    body->animator.world.ScaleAxes(body->animator.scale);
    body->animator.limbsStale = 0;
    // The drawing scales the build's bones again, as after an update.
    body->skeletonDirty = body->looksAnimated && body->body && body->body->boneCount == kMaxSkinBones ? 1 : 0;
    body->UpdatePartBoxes(true);
    // The bones must be in place first: the root is found from the head matrix, and the lag is its
    // distance from the first hair node just written.
    if (body->HasHairChain() && !nodes.empty()) {
        body->UpdatePartBoxes(true);
        Vec3 root;
        body->HeadMatrix().TransformPoint(root, body->hairRootOffset);
        body->hairLag.Sub(root, nodes[0]);
        body->PoseHair(true);
    }
}

// Position and rotation are blended first, then the height is replaced by one on a curve, as a
// straight blend would flatten the flight between captures. Heights 2.0, 2.3 and 2.5 at 0, 0.1 and
// 0.2 s give v 3.5 and g -10; at t 0.5, s is 0.15 and the height 2.4125, where the straight blend
// gives 2.4.
void Replay::WriteBall(const ReplayFrame* previous, const ReplayFrame* current, const ReplayFrame* next, float t)
{
    if (!ball) return;
    PackedTransform shown = current->ball;
    if (next) {
        shown.Blend(current->ball, next->ball, t);
        if (previous && current->duration > 0.0f) {
            // The height on the parabola through the three frames' heights.
            const float a = current->duration;
            const float b = current->duration + next->duration;
            const float y0 = previous->ball.position.y;
            const float y1 = current->ball.position.y - y0;
            const float y2 = next->ball.position.y - y0;
            const float A = a * a / 2.0f, B = b * b / 2.0f;
            const float D = a * B - b * A;
            // D is zero when the next frame has no duration, as a and b are then equal; the
            // blended height stays.
            if (D != 0.0f) {
                const float v = (y1 * B - y2 * A) / D;
                const float g = (a * y2 - b * y1) / D;
                const float s = current->duration + t * next->duration;
                shown.position.y = y0 + v * s + g * s * s / 2.0f;
            }
        }
    }
    shown.Unpack(ball->orientation);
    ball->GetPosition();
}

void Replay::WriteNet(const ReplayFrame* a, const ReplayFrame* b, float t)
{
    if (!net) return;
    const bool wasMoving = net->animating != 0;
    const ReplayFrame* single = t < kNearStart ? a : (t > kNearEnd ? b : nullptr);
    bool moving;
    Vec3* grid = &net->grid[0][0];
    Vec3* antennas = &net->antennas[0][0];
    auto point = [&](int i) -> Vec3& {
        return i < kNetRows * kNetColumns ? grid[i] : antennas[i - kNetRows * kNetColumns];
    };
    if (single) {
        moving = single->netMoving != 0;
        for (int i = 0; i < kReplayNetPoints; ++i) point(i) = single->netPoints[i];
    } else {
        moving = a->netMoving || b->netMoving;
        for (int i = 0; i < kReplayNetPoints; ++i) point(i).WeightedSum(a->netPoints[i], 1.0f - t, b->netPoints[i], t);
    }
    // A net at rest is drawn by its low model; the moving one's meshes take the shape,
    // and a net coming to rest has its meshes put back once.
    if (moving || wasMoving) {
        // The flag is raised for the update even when the net shown is at rest, and takes its
        // shown value afterwards.
        net->animating = 1;
        net->UpdateMeshes();
    }
    net->animating = moving ? 1 : 0;
}

void Replay::WriteArena(const ReplayFrame& a, const ReplayFrame& b, float t, bool rebuildClouds)
{
    if (!arena) return;
    const ReplayFrame* single = t < kNearStart ? &a : (t > kNearEnd ? &b : nullptr);
    float crowdFrame, crowdMood, seaTime, cloud[3];
    if (single) {
        crowdFrame = single->crowdFrame;
        crowdMood = single->crowdMood;
        seaTime = single->seaTime;
        std::copy(std::begin(single->cloudPosition), std::end(single->cloudPosition), cloud);
    } else {
        // Frame and mood are whole numbers kept as floats. Going from mood 1 to 2, t 0.9 gives 1.9
        // and is cut to 1, so the higher mood appears when the next frame is taken whole.
        crowdFrame = std::trunc(Lerp(std::trunc(a.crowdFrame), b.crowdFrame, t));
        crowdMood = std::trunc(Lerp(std::trunc(a.crowdMood), b.crowdMood, t));
        seaTime = Lerp(a.seaTime, b.seaTime, t);
        for (int i = 0; i < 3; ++i) cloud[i] = Lerp(a.cloudPosition[i], b.cloudPosition[i], t);
    }
    arena->crowdClock = crowdFrame;
    const int mood = std::clamp(static_cast<int>(crowdMood), 0, kCrowdMoods - 1);
    arena->crowdMood = static_cast<uint8_t>(mood);
    const int frame = std::clamp(static_cast<int>(crowdFrame), 0, kCrowdFrames - 1);
    // The crowd's texture borrows the GL name of the chosen image; nothing is uploaded. The clamps
    // above keep both indices inside the table.
    if (arena->crowdTexture && arena->crowdFrames[mood][frame])
        arena->crowdTexture->glId = arena->crowdFrames[mood][frame]->glId;
    if (arena->sponsors && !a.boardScroll.empty() && arena->sponsors->submeshCount > 0) {
        std::vector<ModelVertex>& vertices = arena->sponsors->submeshes[0].vertices;
        const size_t boards = std::min({arena->sponsorQuads.size(), a.boardScroll.size(), b.boardScroll.size()});
        for (size_t k = 0; k < boards; ++k) {
            const SponsorQuad& quad = arena->sponsorQuads[k];
            if (quad.indices[0] >= vertices.size()) continue;
            const float v = single ? (single == &a ? a.boardScroll[k] : b.boardScroll[k])
                                   : Lerp(a.boardScroll[k], b.boardScroll[k], t);
            // A recorded v of 0.35 against 0.30 now adds 0.05 to the quad's vertices, which moves
            // the picture and keeps its height.
            const float shift = v - vertices[quad.indices[0]].v;
            for (uint16_t index : quad.indices)
                if (index < vertices.size()) vertices[index].v += shift;
        }
        if (arena->withGraphics) arena->sponsors->UploadVertices(0);
    }
    if (arena->sea) arena->sea->seaTime = seaTime;
    if (Cloud* c = arena->cloud) {
        c->driftU = cloud[0];
        c->driftV = cloud[1];
        c->sliceValue = cloud[2];
        // The image belongs to the slice shown; it is built again only when that changes.
        c->previousSlice = c->slice;
        c->slice = static_cast<int16_t>(cloud[2]);
        // Interpolate asks for a rebuild at each position shown. RestoreLive does not, so there
        // the image is built when the whole slice number differs, as from 3.9 to 4.1.
        if (rebuildClouds || c->slice != c->previousSlice) c->BuildTexture();
        c->previousSlice = c->slice;
    }
}

SandSpurts* Replay::LiveSpurts() const
{
    // The play state deletes its spurts before its overlays: a viewer closed then finds none.
    return spurts && spurts == GetSandSpurts() ? spurts : nullptr;
}

void Replay::WriteSpurts(const ReplayFrame& a, const ReplayFrame& b, float t)
{
    SandSpurts* spurts = LiveSpurts();
    if (!spurts) return;
    if (t < kNearStart) {
        std::copy(std::begin(a.spurts), std::end(a.spurts), std::begin(spurts->slots));
    } else if (t > kNearEnd) {
        std::copy(std::begin(b.spurts), std::end(b.spurts), std::begin(spurts->slots));
    } else {
        for (int i = 0; i < kSpurtSlots; ++i) {
            const SpurtSlot& x = a.spurts[i];
            const SpurtSlot& y = b.spurts[i];
            SpurtSlot& out = spurts->slots[i];
            // Active in both frames at the same origin counts as one spurt, whose age can be
            // blended; otherwise the slot was started, ended or reused in between.
            if (x.active && y.active && NearlyEqual2D(x.originX, x.originZ, y.originX, y.originZ)) {
                out = x;
                out.age = Lerp(x.age, y.age, t);
            } else {
                // Ages run on from the current frame in the first half and back from the next one
                // in the second. With a duration of 0.05, t 0.8 gives c 0.04, so a next spurt of
                // age 0.02 is shown at 0.01. One that has ended by the next frame keeps ageing
                // throughout.
                const float c = t * b.duration;
                if (t < 0.5f || !y.active) {
                    out = x;
                    out.age = x.age + c;
                } else {
                    out = y;
                    out.age = y.age + c - b.duration;
                }
            }
        }
    }
    // The ages have just changed, so active slots are evaluated again to match them.
    for (SpurtSlot& slot : spurts->slots)
        if (slot.active) spurts->EvaluateSpurt(slot);
}

// Needs a state saved by StartPlayback or ApplyPlayback. It does not look at playing, which lets
// StopPlayback clear that flag first and lets the hooks restore the scene while playback goes on.
// Passing live as both frames with t 0 makes the writers take it whole.
void Replay::RestoreLive()
{
    for (int b = 0; b < kReplayBodies; ++b) WriteBody(b, &live, &live, 0.0f);
    if (ball) {
        live.ball.Unpack(ball->orientation);
        ball->GetPosition();
    }
    if (net) {
        std::copy(live.netPoints, live.netPoints + kNetRows * kNetColumns, &net->grid[0][0]);
        std::copy(live.netPoints + kNetRows * kNetColumns, live.netPoints + kReplayNetPoints, &net->antennas[0][0]);
        net->animating = live.netMoving;
    }
    WriteArena(live, live, 0.0f, false);
    if (SandSpurts* spurts = LiveSpurts()) {
        std::copy(std::begin(live.spurts), std::end(live.spurts), std::begin(spurts->slots));
        for (SpurtSlot& slot : spurts->slots)
            if (slot.active) spurts->EvaluateSpurt(slot);
    }
}
