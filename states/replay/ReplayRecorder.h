// The match state's replay recorders as its hooks ask for them: one Replay ring bound
// to the match's teams, referee, ball, net and venue.
#pragma once
#include "states/hooks/ReplayHooks.h"
#include "states/replay/Replay.h"

class ReplayRecorder : public ReplayHooks {
public:
    // Set-up
    void SetSources(GameStateParentGame* state) override;
    void Allocate(int frames) override { ring.Allocate(frames); }

    // Recording
    void Record(float step) override { ring.Record(step); }
    void Reset() override { ring.Reset(); }
    void SetRecording(bool on) override { ring.recording = on; }
    void SetPendingMark(int mark) override { ring.SetPendingMark(mark); }
    void ClearMarks() override { ring.ClearMarks(); }
    int ClassifyPoint() const override { return ring.ClassifyPoint(); }

    // Playback
    bool IsPlaying() const override { return ring.playing; }
    bool HasFrames() const override { return ring.count > 0; }
    void ApplyPlayback() override { ring.ApplyPlayback(); }
    void RestoreLive() override { ring.RestoreLive(); }
    BodyModel* GetBody(int index) const override { return ring.Body(index); }

    // State
    Replay ring;
};

// The ring behind a play state's replay hooks, or null when they are not a recorder.
Replay* ReplayOf(ReplayHooks* hooks);
// Makes the play states record with ReplayRecorder unless another factory is installed.
void InstallReplayRecorder();
