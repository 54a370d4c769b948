// The small live overlay shown while a cut-scene runs: a blinking "R" in the
// top-left corner while a replay is shown (mode 1), or a centred caption in a frame
// at the top (mode 0).
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/text/TextObject.h"

class FrameBox;

constexpr uint8_t kReplayScriptCaption = 0;
constexpr uint8_t kReplayScriptMarker = 1;
constexpr float kReplayBlinkPeriod = 2.0f;

class ReplayScript : public MenuBase {
public:
    explicit ReplayScript(uint8_t mode);
    ~ReplayScript() override;

    // MenuBase slots
    void Init(Font* font, IniFile* texts) override;
    // Runs the blink; always stays.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Whether the caption is queued this frame (the "R" for 1 s of every 2 s).
    bool CaptionVisible() const;

    // State
    float blink = kReplayBlinkPeriod;
    TextObject caption;
    uint8_t mode = kReplayScriptCaption;
    FrameBox* panel = nullptr;  // mode 0 only
    char captionText[100] = {};
};
