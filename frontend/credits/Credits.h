// The credits, one screen with two faces. From the main menu the rows of the
// credits scroll up through a framed window beside a picture, to the credits music.
// After a competition's final the same roll runs beside the cup with the winner's
// logo, and a human win unlocks one more suit. Either face ends the running
// competition when it is released, and goes back to the main menu when the roll has
// passed or the player presses back.
#pragma once
#include <vector>

#include "frontend/credits/CreditRow.h"
#include "frontend/framework/MenuBase.h"
#include "graphics/render/ScreenQuad.h"

class FrameBox;
class Texture;

constexpr float kCreditsScrollStart = -340.0f;  // the first row enters at the window's bottom
constexpr float kCreditsScrollSpeed = 30.0f;    // units a second

class Credits : public MenuBase {
public:
    Credits();  // live 1, ownMusic 1, backdrop 0
    ~Credits() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // The competition-win face's suit: one more unlocked suit, at most 41; true when a
    // new one was unlocked (and is to be announced). gameopt.ini is saved either way.
    static bool UnlockSuit();

    // State
    std::vector<CreditRow> rows;
    float scroll = kCreditsScrollStart;
    FrameBox* frame = nullptr;    // "frame1", under the roll
    FrameBox* overlay = nullptr;  // "frame4", over it
    Texture* picture = nullptr;   // "image0", or the winner's logo
    ScreenQuad pictureQuad;
    Texture* cup = nullptr;  // the competition-win face only
    ScreenQuad cupQuad;
    bool suitUnlocked = false;  // this opening granted a suit
    bool opened = false;        // Init ran: Release ends the competition
};

// The factory the screen registry holds for ScreenId::Credits.
MenuBase* NewCredits();
