// What the match state asks of its replay recorders (the live replay and, when no
// local human plays, the viewing replay). The recorder installs itself through this
// interface once it exists; the base records nothing and never plays.
#pragma once
#include <cstdint>

class BodyModel;
class GameStateParentGame;

class ReplayHooks {
public:
    virtual ~ReplayHooks() = default;

    // Set-up
    virtual void SetSources(GameStateParentGame* /*state*/) {}
    virtual void Allocate(int /*frames*/) {}

    // Recording
    virtual void Record(float /*step*/) {}
    virtual void Reset() {}
    virtual void SetRecording(bool /*on*/) {}
    virtual void SetPendingMark(int /*mark*/) {}
    virtual void ClearMarks() {}
    // The point as the replay's marks classify it (PointKind 0 to 4); 4 none.
    virtual int ClassifyPoint() const { return 4; }

    // Playback
    virtual bool IsPlaying() const { return false; }
    // Whether a frame has been recorded (the pause menu offers the viewer only then).
    virtual bool HasFrames() const { return false; }
    // Saves the live state and shows the replay frame; RestoreLive puts it back.
    virtual void ApplyPlayback() {}
    virtual void RestoreLive() {}
    // The replay's copy of a body (scene index 0 to 4), or null.
    virtual BodyModel* GetBody(int /*index*/) const { return nullptr; }
};

using ReplayHooksFactory = ReplayHooks* (*)();
ReplayHooks* CreateReplayHooks();
void SetReplayHooksFactory(ReplayHooksFactory factory);
ReplayHooksFactory GetReplayHooksFactory();  // null when none is installed  // null restores the base
