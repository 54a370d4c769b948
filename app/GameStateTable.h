// The one place that names the program's four game states by their ids.
#pragma once
#include <cstdint>

class GameState;

// A new state for ids 1 to 4 (logos, menus, match, training drill); null otherwise.
GameState* MakeGameState(uint8_t id);
