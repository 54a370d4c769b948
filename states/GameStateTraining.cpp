#include "states/GameStateTraining.h"

#include "shell/settings/MatchSetup.h"

// The drills come with the simulation; until then a drill ends at once.
void GameStateTraining::Init() { id = kStateTraining; }

bool GameStateTraining::Update(float)
{
    g_RequestedStateId = kStateMenu;
    return true;
}

void GameStateTraining::Exit() { g_MatchSetup.drill = 255; }
