#include "states/GameStateParentGame.h"

GameStateParentGame::GameStateParentGame() = default;
GameStateParentGame::~GameStateParentGame() = default;

void GameStateParentGame::EndMatch() { ended = 1; }
MenuBase* GameStateParentGame::NewPauseMenu() { return nullptr; }
MenuBase* GameStateParentGame::NewHud() { return nullptr; }
MenuBase* GameStateParentGame::NewScriptOverlay(uint8_t) { return nullptr; }

GameStateParentGame* GetPlayState()
{
    if (g_GameState && (g_GameState->id == kStateInGame || g_GameState->id == kStateTraining))
        return static_cast<GameStateParentGame*>(g_GameState);
    return nullptr;
}
