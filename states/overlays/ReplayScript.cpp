/*
 * Shows one caption over running play, either a blinking marker or a text inside a frame cut to
 * its width. Init lays out the caption and starts the blink timer, Update runs the timer down, and
 * Draw asks CaptionVisible whether to queue the caption. The marker has no frame, so Draw tests
 * for one first.
 */
#include "states/overlays/ReplayScript.h"

#include "graphics/text/Font.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"

#include <cstdio>

ReplayScript::ReplayScript(uint8_t newMode) : mode(newMode)
{
    live = 1;
    ownMusic = 0;
    backdrop = 0;
}

ReplayScript::~ReplayScript() { Release(); }

void ReplayScript::Init(Font* font, IniFile* texts)
{
    caption.colour = {250, 250, 250, 255};
    caption.outline = 0;
    if (mode == kReplayScriptMarker) {
        caption.text = "R";
        caption.x = 15;
        caption.y = 435;
        caption.size = 30;
        caption.align = kAlignLeft;
    } else {
        if (!texts || !texts->GetString("MAIN_INGAME", "SHOWPITCH", captionText, sizeof captionText, "ERROR"))
            std::snprintf(captionText, sizeof captionText, "ERROR");
        caption.text = captionText;
        caption.x = 320;
        caption.y = 435;
        caption.size = 20;
        caption.align = kAlignCentre;
        delete panel;
        panel = new FrameBox();
        panel->SetTexture("frame2");
        const float w = font ? font->TextObjectWidth(caption) : 0.0f;
        // The frame reaches 20 past the text on both sides of x = 320: a width of 100 gives 250 to
        // 390, and no font gives 300 to 340.
        panel->Layout(300 - w / 2, 16, 340 + w / 2, 55, 30);
    }
    blink = kReplayBlinkPeriod;
    title[0] = '\0';
}

MenuUpdateResult ReplayScript::Update(float dt, const MenuInput&, SoundSource*)
{
    blink -= dt;
    // Adding the period instead of resetting to it keeps the overshoot, so the rhythm does not
    // drift: -0.02 becomes 1.98.
    if (blink < 0.0f) blink += kReplayBlinkPeriod;
    return MenuUpdateResult::Stay();
}

bool ReplayScript::CaptionVisible() const { return mode != kReplayScriptMarker || blink > 1.0f; }

void ReplayScript::Draw(uint8_t alpha, Font* font)
{
    if (panel) panel->Draw(alpha);
    if (!CaptionVisible()) return;
    caption.colour.a = alpha;
    if (font) font->Queue(&caption);
}

void ReplayScript::Release()
{
    delete panel;
    panel = nullptr;
}
