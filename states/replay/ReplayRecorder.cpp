/*
 * Binds a replay ring to a play state's objects and offers the recorder to the play states through
 * a factory.
 */
#include "states/replay/ReplayRecorder.h"

#include "states/GameStateInGame.h"

void ReplayRecorder::SetSources(GameStateParentGame* state)
{
    if (!state) return;
    // Other play states fail this cast and leave the referee's body null, which capture and
    // playback skip.
    auto* match = dynamic_cast<GameStateInGame*>(state);
    ring.SetSources(state->team0, state->team1, match ? match->referee : nullptr, state->ball, state->net,
                    state->arena);
}

Replay* ReplayOf(ReplayHooks* hooks)
{
    auto* recorder = dynamic_cast<ReplayRecorder*>(hooks);
    return recorder ? &recorder->ring : nullptr;
}

namespace {

ReplayHooks* NewReplayRecorder() { return new ReplayRecorder; }

}  // namespace

void InstallReplayRecorder()
{
    if (!GetReplayHooksFactory()) SetReplayHooksFactory(NewReplayRecorder);
}
