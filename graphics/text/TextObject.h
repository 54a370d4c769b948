// One text item that a widget, menu or HUD owns and queues on the font each frame:
// position (y up from the bottom edge of the 640 x 480 screen), size, colour,
// alignment, and two effects, an outline of faint dark copies and a wave.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

enum TextAlign : uint8_t {
    kAlignLeft = 0,
    kAlignCentre = 1,
    kAlignRight = 2,
};

class TextObject {
public:
    TextObject();

    // Advances the wave and the fade that follows a change of the wave switch.
    void Animate(float dt);

    const char* text = nullptr;  // not owned; null draws nothing
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;     // glyph height in virtual pixels
    float spacing = 0.0f;  // subtracted from every glyph's advance
    Rgba colour;
    uint8_t align = kAlignLeft;
    uint8_t outline = 0;
    float outlineWidth = 0.0f;    // virtual pixels
    float outlineDensity = 0.0f;  // scales the number of directions
    uint8_t wave = 0;
    float waveTime = 0.0f;
    uint8_t wasWaving = 0;  // wave as it was at the last draw
    float waveFade = 10.0f;  // seconds since wave last changed
};
