// The options menu that the main menu opens: a slanted column of seven buttons
// leading to the graphics, sound, game and automatic-play option screens, the
// network names, the controls screen and the player editor. Back returns to the
// main menu.
#pragma once
#include <cstdint>

#include "frontend/framework/ButtonColumn.h"
#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kOptionsButtonCount = 7;

enum OptionsButton : uint8_t {
    kOptionsGraphic = 0,
    kOptionsSound = 1,
    kOptionsGame = 2,
    kOptionsAuto = 3,
    kOptionsNet = 4,
    kOptionsControls = 5,
    kOptionsEditor = 6,
};

class MenuOptions : public MenuBase {
public:
    MenuOptions();  // live 1, ownMusic 0, backdrop 1
    ~MenuOptions() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    ButtonColumn column;  // the focused button and the repeat timer
    Button* buttons[kOptionsButtonCount] = {};
};
