#include "shell/GameState.h"

#include "frontend/GameStateMenu.h"
#include "states/GameStateInGame.h"
#include "states/GameStateLoghi.h"
#include "states/GameStateTraining.h"

GameState* g_GameState = nullptr;
uint8_t g_RequestedStateId = kStatePlaceholder;
uint8_t g_PreviousStateId = kStatePlaceholder;
bool g_SkipNextUpdate = false;

namespace {

GameStateFactory g_Factory = nullptr;

}  // namespace

void SetGameStateFactory(GameStateFactory factory) { g_Factory = factory; }

GameState* CreateGameState(uint8_t id)
{
    if (g_Factory) {
        if (GameState* state = g_Factory(id)) return state;
    }
    switch (id) {
    case kStateLoghi: return new GameStateLoghi;
    case kStateMenu: return new GameStateMenu;
    case kStateInGame: return new GameStateInGame;
    case kStateTraining: return new GameStateTraining;
    default: return nullptr;
    }
}

bool UpdateGameState(float dt)
{
    bool validRequest = g_RequestedStateId >= kStateLoghi && g_RequestedStateId <= kStateTraining;
    if (!g_GameState || g_RequestedStateId == g_GameState->id || !validRequest) {
        if (!g_GameState) return true;
        if (g_SkipNextUpdate) {
            g_SkipNextUpdate = false;
            return true;
        }
        return g_GameState->Update(dt);
    }
    g_PreviousStateId = g_GameState->id;
    g_GameState->Exit();
    delete g_GameState;
    g_GameState = CreateGameState(g_RequestedStateId);
    g_GameState->Init();
    g_SkipNextUpdate = true;
    g_PreviousStateId = g_GameState->id;
    return true;
}
