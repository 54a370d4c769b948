// The team choice of an exhibition match: two value selectors for team A and team B
// of the category, each with its logo in a frame and a label between them. Up and
// down pick the selector, left and right the team; confirm goes on to the venue
// choice, back to the main menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/text/TextObject.h"

class FrameBox;
class Slider;
class Texture;

constexpr int kCentreLabelSize = 12;  // 11 characters

// The category to use: the one asked for when it holds teams, else one that does
// (the women's); 255 when none holds any.
uint8_t CategoryWithTeams(uint8_t category);

class SelectTeam : public MenuBase {
public:
    SelectTeam();  // live 0, ownMusic 0, backdrop 1; network stage Team
    ~SelectTeam() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Builds both selectors over the category's teams, keeping each side's team
    // inside the list.
    void BuildTeamList(uint8_t category, Font* font);

    // State
    float repeatTimer = 0.0f;
    int8_t cursor = 0;  // 0 team A, 1 team B
    Slider* selectors[2] = {};
    TextObject label;
    char labelText[kCentreLabelSize] = {};
    Texture* logos[2] = {};
    float logoRect[6] = {};  // x0, x1 of logo A, of logo B, then y0, y1 (device coordinates)
    FrameBox* frames[2] = {};

private:
    void ReleaseLogo(int side);
};
