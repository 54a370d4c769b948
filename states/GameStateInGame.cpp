#include "states/GameStateInGame.h"

// The match itself comes with the simulation; until then a match ends at once.
void GameStateInGame::Init()
{
    id = kStateInGame;
    statistics.Reset();
}

bool GameStateInGame::Update(float)
{
    g_RequestedStateId = kStateMenu;
    return true;
}

void GameStateInGame::Exit() {}
