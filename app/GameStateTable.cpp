/*
 * Turns a state id into a newly allocated state object, or null for an unknown id; AppInit
 * registers it as the table from which states are made.
 */
#include "app/GameStateTable.h"

#include "frontend/GameStateMenu.h"
#include "shell/GameState.h"
#include "states/GameStateInGame.h"
#include "states/GameStateLoghi.h"
#include "states/GameStateTraining.h"

GameState* MakeGameState(uint8_t id)
{
    switch (id) {
    case kStateLoghi: return new GameStateLoghi;
    case kStateMenu: return new GameStateMenu;
    case kStateInGame: return new GameStateInGame;
    case kStateTraining: return new GameStateTraining;
    default: return nullptr;
    }
}
