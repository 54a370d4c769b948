// The common base of the match and training states; never created by itself.
#pragma once
#include "shell/GameState.h"

class GameStateParentGame : public GameState {
};
