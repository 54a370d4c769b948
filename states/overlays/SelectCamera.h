// The camera choice over a paused match: four buttons for the match camera's modes
// (the service view from either end, named by the team there, the side view and the
// dynamic view). Choosing one applies it at once and keeps the menu open; back, or a
// cut-scene taking the camera, returns to the pause menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kCameraChoiceCount = 4;  // button i selects camera mode i

class SelectCamera : public MenuBase {
public:
    SelectCamera();  // live 0, ownMusic 1 outside the menu state, backdrop 1
    ~SelectCamera() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    float repeatTime = 0.0f;
    uint8_t focus = 0;  // 0 to 3, the camera mode it selects
    Button* buttons[kCameraChoiceCount] = {};
};

// The label of a service view: the SERVICE text and the name of the team at that
// end, or its number outside a match; at most size - 1 characters.
void ServiceViewLabel(char* out, int size, const char* serviceText, const char* teamName, int number);
// The name of team 0 (team A) or 1 of the match set-up, or null when the set-up
// names no team of its category's list.
const char* MatchTeamName(int team);
