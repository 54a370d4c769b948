/*
 * Fills a ring of frames from the scene and reads a rally's outcome from event marks. The sources
 * must be bound before Allocate, which sizes the frames by the bodies and venue it finds; Record
 * then gathers step time and captures. Marks are times on the scale of span, the sum of the held
 * durations, so both move back together when an old frame is overwritten. CopyFrom lays another
 * ring's newest frames out from slot 0.
 */
#include "states/replay/Replay.h"

#include <algorithm>

#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "world/sand/SandSpurts.h"

namespace {

constexpr float kUnset = -1.0f;

bool IsSet(float mark) { return mark != kUnset; }

}  // namespace

Replay::Replay() { ClearMarks(); }

void Replay::SetSources(Team* first, Team* second, Referee* referee, Ball* newBall, Net* newNet, Arena* newArena)
{
    BodyModel* list[kReplayBodies] = {};
    const Team* teams[2] = {first, second};
    for (int t = 0; t < 2; ++t)
        for (int order = 0; order < 2; ++order)
            list[t * 2 + order] = teams[t] ? teams[t]->PlayerByOrder(order) : nullptr;
    list[4] = referee ? referee->GetBodyModel() : nullptr;
    SetBodies(list);
    ball = newBall;
    net = newNet;
    arena = newArena;
    spurts = GetSandSpurts();
}

void Replay::SetBodies(BodyModel* const (&list)[kReplayBodies])
{
    for (int i = 0; i < kReplayBodies; ++i) bodies[i] = list[i];
}

// A count of zero or less gives an empty ring, in which Record does nothing.
void Replay::Allocate(int n)
{
    capacity = n > 0 ? n : 0;
    frames.assign(static_cast<size_t>(capacity), ReplayFrame{});
    for (ReplayFrame& frame : frames) SizeFrame(frame);
    SizeFrame(live);
    Reset();
}

void Replay::Reset()
{
    playIndex = writeIndex = 0;
    playOffset = span = 0.0f;
    count = 0;
    ClearMarks();
    recording = true;
}

void Replay::ClearMarks()
{
    for (float& mark : marks) mark = kUnset;
    pendingMark = -1;
}

void Replay::SetPendingMark(int mark)
{
    if (mark >= -1 && mark < kReplayMarkCount) pendingMark = static_cast<int8_t>(mark);
}

void Replay::Record(float dt)
{
    if (!recording || capacity == 0) return;
    captureAccumulator += dt;
    // A pending mark forces an early capture, so durations vary and playback has to use the stored
    // one.
    if (captureAccumulator < kReplayCaptureSeconds && pendingMark == -1) return;
    if (count < capacity) {
        ++count;
    } else {
        // The oldest frame is overwritten: the timeline loses its start.
        const float lost = frames[writeIndex].duration;
        span -= lost;
        for (float& mark : marks) {
            if (!IsSet(mark)) continue;
            mark -= lost;
            if (mark <= 0.0f) mark = kUnset;
        }
    }
    frames[writeIndex].duration = captureAccumulator;
    Capture(frames[writeIndex]);
    writeIndex = (writeIndex + 1) % capacity;
    if (pendingMark >= 0) {
        // Mark 4 wipes marks 0 to 3 and mark 3 wipes 0 to 2, so a lower mark standing beside
        // either was recorded after it.
        const int clearBelow = pendingMark == 4 ? 4 : (pendingMark == 3 ? 3 : 0);
        for (int i = 0; i < clearBelow; ++i) marks[i] = kUnset;
        // span does not yet include this frame: with span 2.00 and dt 0.02 the mark is 1.98.
        marks[pendingMark] = span - dt;
        pendingMark = -1;
    }
    span += captureAccumulator;
    captureAccumulator = 0.0f;
}

// Relies on the wiping in Record: marks 2 and 4 both set mean that 2 followed 4, an attack, while
// 2 alone is an ace.
PointKind Replay::ClassifyPoint() const
{
    if (IsSet(marks[1])) return kPointBlock;
    if (IsSet(marks[2])) return IsSet(marks[3]) || IsSet(marks[4]) ? kPointAttack : kPointAce;
    return IsSet(marks[4]) ? kPointError : kPointNone;
}

void Replay::CopyFrom(const Replay& other)
{
    // The newest frames of the other ring, as many as both hold, into slots 0 onwards.
    const int k = std::min(other.count, capacity);
    // With 200 slots, writeIndex 30 and k 50 this is 180, so slots 180 to 199 and then 0 to 29 are
    // copied.
    const int first = other.capacity > 0 ? (other.writeIndex - k + other.capacity) % other.capacity : 0;
    span = 0.0f;
    for (int i = 0; i < k; ++i) {
        const ReplayFrame& from = other.frames[(first + i) % other.capacity];
        ReplayFrame& to = frames[i];
        to.duration = from.duration;
        std::copy(&from.capturedBodies[0][0], &from.capturedBodies[0][0] + kReplayBodies * kReplayBodyTransforms,
                  &to.capturedBodies[0][0]);
        // The packed poses in this slot belong to its former frame and must be made again from the
        // copied matrices.
        to.bodiesPacked = false;
        for (int b = 0; b < kReplayBodies; ++b) {
            const size_t n = std::min(to.hair[b].size(), from.hair[b].size());
            std::copy(from.hair[b].begin(), from.hair[b].begin() + n, to.hair[b].begin());
        }
        to.ball = from.ball;
        to.netMoving = from.netMoving;
        std::copy(std::begin(from.netPoints), std::end(from.netPoints), std::begin(to.netPoints));
        std::copy(std::begin(from.spurts), std::end(from.spurts), std::begin(to.spurts));
        to.crowdFrame = from.crowdFrame;
        to.crowdMood = from.crowdMood;
        const size_t boards = std::min(to.boardScroll.size(), from.boardScroll.size());
        std::copy(from.boardScroll.begin(), from.boardScroll.begin() + boards, to.boardScroll.begin());
        to.seaTime = from.seaTime;
        std::copy(std::begin(from.cloudPosition), std::end(from.cloudPosition), std::begin(to.cloudPosition));
        span += from.duration;
    }
    count = k;
    writeIndex = capacity > 0 ? k % capacity : 0;
}
