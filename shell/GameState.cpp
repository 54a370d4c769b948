/*
 * Holds the one running game state and, on each call, either steps it or replaces it when a
 * different valid id has been requested. A replacement exits and deletes the old state before the
 * next is built, and runs no Update in that call.
 */
#include "shell/GameState.h"


GameState* g_GameState = nullptr;
uint8_t g_RequestedStateId = kStatePlaceholder;
uint8_t g_PreviousStateId = kStatePlaceholder;
bool g_SkipNextUpdate = false;

namespace {

GameStateFactory g_Factory = nullptr;
GameStateFactory g_Table = nullptr;

}  // namespace

void SetGameStateFactory(GameStateFactory factory) { g_Factory = factory; }
void SetGameStateTable(GameStateFactory table) { g_Table = table; }

GameState* CreateGameState(uint8_t id)
{
    // A null result from this factory falls through to the table, so it may cover just some ids.
    if (g_Factory) {
        if (GameState* state = g_Factory(id)) return state;
    }
    return g_Table ? g_Table(id) : nullptr;
}

bool UpdateGameState(float dt)
{
    bool validRequest = g_RequestedStateId >= kStateLoghi && g_RequestedStateId <= kStateTraining;
    if (!g_GameState || g_RequestedStateId == g_GameState->id || !validRequest) {
        if (!g_GameState) return true;
        // The call after a switch runs no Update, which keeps the time spent in Init out of the
        // state's first dt.
        if (g_SkipNextUpdate) {
            g_SkipNextUpdate = false;
            return true;
        }
        return g_GameState->Update(dt);
    }
    g_PreviousStateId = g_GameState->id;
    g_GameState->Exit();
    delete g_GameState;
    g_GameState = nullptr;  // no running state while the next one is constructed
    GameState* next = CreateGameState(g_RequestedStateId);
    if (!next) return true;
    g_GameState = next;
    g_GameState->Init();
    g_SkipNextUpdate = true;
    g_PreviousStateId = g_GameState->id;
    return true;
}

bool InMatch() { return !g_GameState || g_GameState->id == kStateInGame; }
