// A font whose glyph table is set up directly, for tests that measure and lay out
// text without a font image.
#pragma once
#include "graphics/text/Font.h"

#include <string>

// Every character of chars gets a cell width wide and height high in a 512 image.
inline void GiveGlyphs(Font& font, const std::string& chars, float width, float height)
{
    font.glyphs.clear();
    float x = 0.0f;
    for (char c : chars) {
        Glyph glyph;
        glyph.code = static_cast<uint8_t>(c);
        glyph.uLeft = x / 512.0f;
        glyph.uRight = (x + width) / 512.0f;
        glyph.vTop = 0.0f;
        glyph.vBottom = height / 512.0f;
        font.glyphs.push_back(glyph);
        x += width;
    }
}
