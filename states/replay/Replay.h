// The last seconds of a match scene in a ring of recorded frames: captured once 0.05 s
// of step time has gathered, or at once when an event mark of the rally is pending,
// and shown again by writing an interpolated frame straight into the live objects
// (after saving them) until the live state is put back. The marks classify the point.
#pragma once
#include <cstdint>
#include <vector>

#include "states/replay/ReplayFrame.h"

class Arena;
class Ball;
class BodyModel;
class Net;
class Referee;
class SandSpurts;
class Team;

constexpr int kReplayMarkCount = 5;
constexpr float kReplayCaptureSeconds = 0.05f;

// How a point ended, by the replay's marks.
enum PointKind : int {
    kPointAce = 0,     // a serve or attack not touched again
    kPointAttack = 1,  // an attack after a build-up
    kPointBlock = 2,
    kPointError = 3,  // a first touch without a later serve or attack
    kPointNone = 4,
};

class Replay {
public:
    Replay();
    ~Replay() = default;
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Set-up
    // The bodies are each team's athletes by order 0 and 1, then the referee's body.
    void SetSources(Team* first, Team* second, Referee* referee, Ball* ball, Net* net, Arena* arena);
    // Any body (null for none) in place of the teams, as tests and headless play give them.
    void SetBodies(BodyModel* const (&bodies)[kReplayBodies]);
    void Allocate(int frames);

    // Recording
    void Reset();
    void ClearMarks();
    void SetPendingMark(int mark);
    void Record(float dt);
    PointKind ClassifyPoint() const;
    // The other replay's frames (as many as both hold); marks and playback stay.
    void CopyFrom(const Replay& other);

    // Playback (ReplayPlayback.cpp)
    void StartPlayback();
    void Seek(float dt);
    void ApplyPlayback();
    void RestoreLive();
    void StopPlayback();

    // Timeline
    int Oldest() const { return count < capacity ? 0 : writeIndex; }
    int Newest() const { return (writeIndex + capacity - 1) % (capacity > 0 ? capacity : 1); }
    // The time of a mark, or -1 when it is unset.
    float MarkTime(int mark) const { return mark >= 0 && mark < kReplayMarkCount ? marks[mark] : -1.0f; }
    BodyModel* Body(int index) const { return index >= 0 && index < kReplayBodies ? bodies[index] : nullptr; }

    // State
    std::vector<ReplayFrame> frames;
    ReplayFrame live;  // the saved live state
    BodyModel* bodies[kReplayBodies] = {};
    Ball* ball = nullptr;
    Net* net = nullptr;
    Arena* arena = nullptr;
    SandSpurts* spurts = nullptr;
    int capacity = 0;
    int writeIndex = 0;
    int playIndex = 0;
    int count = 0;
    float playOffset = 0.0f;
    float captureAccumulator = 0.0f;
    float marks[kReplayMarkCount] = {};
    int8_t pendingMark = -1;
    float span = 0.0f;
    float playTime = 0.0f;
    bool playing = false;
    bool recording = true;

private:
    // ReplayCapture.cpp
    void Capture(ReplayFrame& frame) const;
    void SizeFrame(ReplayFrame& frame) const;
    // ReplayPlayback.cpp
    void ShowPosition();
    void Interpolate(const ReplayFrame* previous, const ReplayFrame* current, const ReplayFrame* next, float t);
    void WriteBody(int index, const ReplayFrame* a, const ReplayFrame* b, float t);
    void WriteBall(const ReplayFrame* previous, const ReplayFrame* current, const ReplayFrame* next, float t);
    void WriteNet(const ReplayFrame* a, const ReplayFrame* b, float t);
    void WriteArena(const ReplayFrame& a, const ReplayFrame& b, float t, bool rebuildClouds);
    void WriteSpurts(const ReplayFrame& a, const ReplayFrame& b, float t);
    SandSpurts* LiveSpurts() const;
};
