// The colours of menu texts: plain, and the focused item's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "graphics/text/Font.h"
#include "graphics/text/TextObject.h"

constexpr uint8_t kTextGrey = 250;
constexpr uint8_t kHighlightRed = 251;
constexpr uint8_t kHighlightGreen = 133;
constexpr uint8_t kHighlightBlue = 74;

inline void SetWidgetTextColour(TextObject& text, bool highlighted, uint8_t alpha)
{
    if (highlighted)
        text.colour.Set(kHighlightRed, kHighlightGreen, kHighlightBlue, alpha);
    else
        text.colour.Set(kTextGrey, kTextGrey, kTextGrey, alpha);
}

// Squeezes the letters of a text wider than maxWidth so that it fits; a single
// letter is never squeezed.
inline void FitTextWidth(const Font& font, TextObject& text, float maxWidth)
{
    text.spacing = 0.0f;
    const float width = font.TextObjectWidth(text);
    if (width <= maxWidth || !text.text) return;
    size_t letters = 0;
    while (text.text[letters]) ++letters;
    if (letters > 1) text.spacing = (width - maxWidth) / static_cast<float>(letters - 1);
}
