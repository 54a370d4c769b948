/*
 * Passes the simulation's cut-scene query and replay marks on to the play state's objects, with a
 * null script manager or replay making each call harmless.
 */
#include "states/hooks/PlayMatchHooks.h"

#include "states/GameStateParentGame.h"
#include "states/hooks/ReplayHooks.h"
#include "states/hooks/ScriptHooks.h"

bool PlayMatchHooks::CutSceneRunning() const { return state_.scripts && state_.scripts->IsRunning(); }

void PlayMatchHooks::SetPendingReplayMark(int mark)
{
    if (replay_) replay_->SetPendingMark(mark);
}

void PlayMatchHooks::ClearReplayMarks()
{
    if (replay_) replay_->ClearMarks();
}
