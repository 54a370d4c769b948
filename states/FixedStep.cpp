/*
 * Decides which parts of a match frame run; flags not set here stay false.
 */
#include "states/FixedStep.h"

MatchFramePlan PlanMatchFrame(bool gate, bool replayPlaying, bool viewReplayPlaying, bool scriptRunning)
{
    MatchFramePlan plan;
    // A closed gate outranks replays and scripts: no steps run, yet the carried time is kept.
    if (!gate) {
        plan.pollWholeFrame = true;
        plan.updatePartBoxes = true;
        return plan;
    }
    if (replayPlaying && !scriptRunning) {
        plan.pollWholeFrame = true;
        plan.clearRemainder = true;
    } else {
        plan.runSteps = true;
    }
    plan.directorBeforeView = !viewReplayPlaying;
    plan.updateSpurts = !replayPlaying;
    return plan;
}
