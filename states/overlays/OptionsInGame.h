// The in-play options: two buttons that open the graphics and the sound option
// screens over a paused match or drill. Back returns to the pause menu; the option
// screens come back here.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kInPlayOptionCount = 2;

class OptionsInGame : public MenuBase {
public:
    OptionsInGame();  // live 0, ownMusic 1, backdrop 1
    ~OptionsInGame() override;

    // MenuBase
    // Also installs what the option screens ask of play (sound now, the way back here).
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    uint8_t focus = 0;  // 0 graphics, 1 sound
    Button* buttons[kInPlayOptionCount] = {};
};
