// The top-level game states (logos, menus, match, training drill) and the switcher
// that runs exactly one of them per frame. A state asks for another by writing
// g_RequestedStateId; the switch happens on the next frame, never at once.
#pragma once
#include <cstdint>

enum GameStateId : uint8_t {
    kStatePlaceholder = 0,
    kStateLoghi = 1,
    kStateMenu = 2,
    kStateInGame = 3,
    kStateTraining = 4,
};

class GameState {
public:
    virtual ~GameState() = default;
    // Loads what the state shows; every state writes its own id here.
    virtual void Init() { id = kStatePlaceholder; }
    // Runs one frame; false ends the program.
    virtual bool Update(float) { return true; }
    // Releases what Init loaded.
    virtual void Exit() {}

    uint8_t id = kStatePlaceholder;
};

extern GameState* g_GameState;
extern uint8_t g_RequestedStateId;
extern uint8_t g_PreviousStateId;
extern bool g_SkipNextUpdate;

// Whether a match runs (no game state at all counts as one: the headless runner).
bool InMatch();

// One frame of the running state, or the switch to the requested one.
bool UpdateGameState(float dt);

using GameStateFactory = GameState* (*)(uint8_t id);

// The state of an id 1 to 4, newly constructed by the table the program installed;
// null for any other id.
GameState* CreateGameState(uint8_t id);

// The program's table of its four states, installed once at start-up.
void SetGameStateTable(GameStateFactory table);
// Tests replace the state built for an id; null restores the table's own.
void SetGameStateFactory(GameStateFactory factory);
