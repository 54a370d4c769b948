// The start-up logos. Entered first after start-up; shows its sequence and then
// asks for the menus (state 2).
#pragma once
#include "shell/GameState.h"

class GameStateLoghi : public GameState {
public:
    void Init() override;
    bool Update(float dt) override;
    void Exit() override;

private:
    float elapsed_ = 0;
};
