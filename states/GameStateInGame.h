// A match. Entered from the loading screen; plays until the match is left, then
// asks for the menus (state 2).
#pragma once
#include "net/ChatBox.h"
#include "sim/statistics/MatchStatistics.h"
#include "states/GameStateParentGame.h"

class GameStateInGame : public GameStateParentGame {
public:
    void Init() override;
    bool Update(float dt) override;
    void Exit() override;

    MatchStatistics statistics;
    ChatBox chatBox;
    bool speaking = false;
    bool menuing = false;
};
