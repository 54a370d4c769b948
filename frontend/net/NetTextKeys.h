// The sections and keys of the UI text table that the lobby, the network options and
// the chat and presence lines read, each with the room it has on screen, so that the
// data set and the screens agree.
#pragma once
#include <vector>

#include "frontend/texts/MenuTextKeys.h"  // kSelectNetSection

struct NetTextKey {
    const char* section;
    const char* key;
    float size;   // the text size it is drawn at (0: a help glyph letter)
    float width;  // the room in virtual pixels at that size
};

// Every key of the network screens and of the chat and presence lines.
const std::vector<NetTextKey>& NetTextKeys();

constexpr const char* kNetOptionsSection = "NET";
