// One of the four option screens (graphics, sound, game, automatic play), drawn
// from its table: a centred panel with a slider per row bound to an option. The
// focused row writes its option every frame; leaving saves "gameopt.ini" and goes
// back to the options menu, or during play to the in-play options.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class ListOptions;
struct OptionScreen;

class MenuOptionsScreen : public MenuBase {
public:
    // screen: 0 graphics, 1 sound, 2 game, 3 automatic play.
    explicit MenuOptionsScreen(uint8_t screen);  // live 0, backdrop 1, ownMusic 1 outside the menu state
    ~MenuOptionsScreen() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Queries
    const OptionScreen* Table() const;

    // State
    uint8_t screen = 0;
    ListOptions* panel = nullptr;
};
