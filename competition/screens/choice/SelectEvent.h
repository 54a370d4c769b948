// The competition choice behind the main menu's COMPETITIONS: the five kinds as a
// slanted column of buttons. A kind without a save goes on to the entry screen; a
// kind with one asks in a box whether to resume it: YES opens the saved
// competition's current screen, NO sets up a new one. Back returns to the main menu
// and clears the kind, also while the box is shown.
#pragma once
#include <cstdint>

#include "frontend/framework/ButtonColumn.h"
#include "frontend/framework/MenuBase.h"
#include "graphics/text/TextObject.h"

class Button;
class FrameBox;

constexpr int kEventButtonCount = 5;
constexpr float kResumeBoxFadeSeconds = 1.0f;
constexpr int kResumeLineSize = 30;

class SelectEvent : public MenuBase {
public:
    SelectEvent();  // live 1, ownMusic 0, backdrop 1
    ~SelectEvent() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // The competition kind of a kind button: knockout, championship, Olympic
    // tournament, play-off, Olympic final.
    static int KindOfButton(int button);
    // The box's alpha at the screen's alpha: fading in over its first second.
    uint8_t BoxAlpha(uint8_t alpha) const;

    // State
    ButtonColumn column;  // focused kind and repeat timer
    Button* eventButtons[kEventButtonCount] = {};
    // 0 no box; else the box is shown and holds the save bits of the kind (bit 0
    // the men's save exists, bit 1 the women's).
    uint8_t resumeOffered = 0;
    float boxTimer = 0.0f;  // the box's fade-in time left
    FrameBox* resumePanel = nullptr;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    char resumeLines[2][kResumeLineSize] = {};  // "LOAD1" and "LOAD2"
    TextObject lineTexts[2];                    // the two lines as queued on the font
};
