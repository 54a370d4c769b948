// The first screen after the start-up logos: the title logo, which the logo state
// showed over the whole screen, glides in 0.5 s over white to the place where the
// menus show it, then the main menu takes over. Confirm skips the glide.
#pragma once
#include "frontend/framework/MenuBase.h"

class Texture;

constexpr float kEndLoghiSeconds = 0.5f;

// A rectangle in normalised device coordinates, y up.
struct DeviceRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

class EndLoghi : public MenuBase {
public:
    EndLoghi();  // live 0, ownMusic 0, backdrop 255

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Where the logo stands at the present time.
    DeviceRect LogoRect() const;

    // State
    Texture* logo = nullptr;
    float time = 0.0f;
    DeviceRect start;
    DeviceRect end;
};
