// What a drill asks of the training state that runs it: the shared counters, the
// cut-scene scripts, the cross-fade into a new attempt and the end of a run. The
// training state installs its own host; the base answers as headless play does (no
// script ever runs, no fade) and only counts the runs that ended.
#pragma once
#include <cstdint>

#include "sim/drills/DrillCounters.h"

class DrillHost {
public:
    virtual ~DrillHost() = default;

    // Starts a cut-scene script by name, keeping the camera (the tutorials, "NewSuit").
    virtual void StartScript(const char* /*name*/) {}
    // Renders the scene once and cross-fades it into the next attempt.
    virtual void StartFade() {}
    // The run is over: play ends and the pause menu opens.
    virtual void EndRun() { ++runsEnded; }
    // What the running ball touched last (a ContactKind, -1 with no ball); the serve
    // drill tells a serve into the net by it.
    virtual int32_t BallContactKind() const;

    DrillCounters counters;
    int32_t runsEnded = 0;
};

// The installed host; never null (the base when none, or null, was installed).
DrillHost& GetDrillHost();
void SetDrillHost(DrillHost* host);
