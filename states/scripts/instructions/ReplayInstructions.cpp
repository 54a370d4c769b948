// The replay instructions: the live replay started, paused and moved along its
// timeline, and a wait for a position on it. In training, which has no replay, they
// do nothing and finish at once.
#include <algorithm>
#include <strings.h>

#include "states/replay/Replay.h"
#include "states/scripts/Instruction.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

// A time on the timeline, or a code: -1 the end, -2 the start, -3 to -7 marks 0 to 4
// (an unset mark is -1, before the start); any other negative value is a time.
float ResolveTime(const Replay& replay, float code)
{
    if (code >= 0.0f) return code;
    if (code == -1.0f) return replay.span;
    if (code == -2.0f) return 0.0f;
    for (int mark = 0; mark < kReplayMarkCount; ++mark)
        if (code == -3.0f - static_cast<float>(mark)) return replay.MarkTime(mark);
    return code;
}

class ReplayStart : public Instruction {
public:
    void Parse(ScriptTokens&, ScriptStage&) override {}
    bool Start(ScriptManager& manager) override
    {
        Replay* replay = manager.Stage().GetReplay();
        if (!replay) return true;
        replay->StartPlayback();
        manager.replayRun = true;
        return true;
    }
};

class ReplayPause : public Instruction {
public:
    void Parse(ScriptTokens&, ScriptStage&) override {}
    bool Start(ScriptManager& manager) override
    {
        if (manager.Stage().GetReplay()) manager.replayRun = !manager.replayRun;
        return true;
    }
};

class ReplayRewind : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override { seconds = tokens.NextFloat(); }
    bool Start(ScriptManager& manager) override
    {
        Replay* replay = manager.Stage().GetReplay();
        if (replay && replay->playing) replay->Seek(-seconds);
        return true;
    }
    float seconds = 0.0f;
};

class ReplaySetPos : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override { code = tokens.NextFloat(); }
    bool Start(ScriptManager& manager) override
    {
        Replay* replay = manager.Stage().GetReplay();
        if (replay && replay->playing) replay->Seek(ResolveTime(*replay, code) - replay->playTime);
        return true;
    }
    float code = 0.0f;
};

class WaitReplay : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override { code = tokens.NextFloat(); }
    bool Start(ScriptManager& manager) override
    {
        Replay* replay = manager.Stage().GetReplay();
        if (!replay || !replay->playing || !manager.replayRun) return true;
        // Playback stops at the start of the newest frame: a wait for the end, or for
        // any time past it, finishes there.
        const float reachable = replay->span - replay->frames[replay->Newest()].duration;
        target = std::min(ResolveTime(*replay, code), std::max(reachable, 0.0f));
        return false;
    }
    bool Update(ScriptManager& manager, float dt) override
    {
        Replay* replay = manager.Stage().GetReplay();
        if (!replay || !replay->playing) return true;
        if (replay->playTime + dt < target) return false;
        replay->Seek(target - replay->playTime - dt);
        return true;
    }
    float code = 0.0f;
    float target = 0.0f;
};

}  // namespace

Instruction* CreateReplayInstruction(const char* k)
{
    if (strcasecmp(k, "ReplayStart") == 0) return new ReplayStart;
    if (strcasecmp(k, "ReplayPause") == 0) return new ReplayPause;
    if (strcasecmp(k, "ReplayRewind") == 0) return new ReplayRewind;
    if (strcasecmp(k, "ReplaySetPos") == 0) return new ReplaySetPos;
    if (strcasecmp(k, "WaitReplay") == 0) return new WaitReplay;
    return nullptr;
}
