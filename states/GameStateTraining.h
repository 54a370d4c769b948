// A training drill. Entered from the loading screen; runs the drill until it is
// left, then asks for the menus (state 2).
#pragma once
#include "states/GameStateParentGame.h"

class GameStateTraining : public GameStateParentGame {
public:
    void Init() override;
    bool Update(float dt) override;
    void Exit() override;

    TextObject messageLine1;  // the drill's tutorial message
    TextObject messageLine2;
    TextObject continueLine1;
    TextObject continueLine2;
};
