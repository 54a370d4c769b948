/*
 * Answers the HUD's questions from the running play state, unless another source has been
 * installed through the one global pointer.
 */
#include "states/overlays/InterfaceSource.h"

#include "shell/GameState.h"
#include "states/GameStateParentGame.h"

namespace {
InterfaceSource g_DefaultSource;
InterfaceSource* g_Source = nullptr;
}  // namespace

bool InterfaceSource::IsMatch() const { return g_GameState && g_GameState->id == kStateInGame; }

int InterfaceSource::GetHudMessage() const
{
    const GameStateParentGame* play = GetPlayState();
    return play ? play->hudMessage : 0;
}

const MatchStatistics* InterfaceSource::GetStatistics() const
{
    GameStateParentGame* play = GetPlayState();
    // A training drill has a play state too, so the match test is what gives it null here.
    return play && IsMatch() ? play->GetStatistics() : nullptr;
}

InterfaceSource& GetInterfaceSource() { return g_Source ? *g_Source : g_DefaultSource; }

void SetInterfaceSource(InterfaceSource* source) { g_Source = source; }
