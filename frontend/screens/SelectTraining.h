// The training choice: the five drills as a slanted column of buttons. A click
// records the drill in the match set-up and goes on to the controller assignment;
// back clears the drill and returns to the main menu.
#pragma once
#include <cstdint>

#include "frontend/framework/ButtonColumn.h"
#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kTrainingButtonCount = 5;
constexpr uint8_t kFirstDrill = 14;  // serve; then reception, set, attack, wall (18)

class SelectTraining : public MenuBase {
public:
    SelectTraining();  // live 1, ownMusic 0, backdrop 1; no network stage
    ~SelectTraining() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    ButtonColumn column;  // the focused drill and the repeat timer, shared with back
    Button* buttons[kTrainingButtonCount] = {};
};
