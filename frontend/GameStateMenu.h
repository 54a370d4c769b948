// The front end. Entered after the logos and after every match or drill; runs the
// menu screens until one asks for a match (state 3), a drill (4) or to quit.
#pragma once
#include "graphics/text/TextObject.h"
#include "net/ChatBox.h"
#include "shell/GameState.h"

class GameStateMenu : public GameState {
public:
    void Init() override;
    bool Update(float dt) override;
    void Exit() override;

    TextObject helpTexts[2][4];  // help lines of the current screen (row 0) and the incoming one (row 1)
    ChatBox chatBox;
};
