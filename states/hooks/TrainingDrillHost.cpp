/*
 * Passes a drill's scripts and fades to the training state; a run's end stops play before the
 * pause menu is opened.
 */
#include "states/hooks/TrainingDrillHost.h"

#include "states/GameStateTraining.h"
#include "states/hooks/ScriptHooks.h"

void TrainingDrillHost::StartScript(const char* name)
{
    if (state_.scripts) state_.scripts->Start(name);
}

void TrainingDrillHost::StartFade() { state_.StartFade(); }

void TrainingDrillHost::EndRun()
{
    DrillHost::EndRun();
    state_.EndMatch();
    state_.OpenPauseMenu();
    state_.InitNextOverlay();
}
