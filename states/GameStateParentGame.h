// The common base of the match and training states; never created by itself.
#pragma once
#include "graphics/text/TextObject.h"
#include "shell/GameState.h"

class GameStateParentGame : public GameState {
public:
    TextObject currentTitle;  // the titles of the running and the next overlay
    TextObject nextTitle;
};
