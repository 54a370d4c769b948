// The sections and keys of the UI text table that the competition choice and entry
// screens read, with the room each text has on screen (its size and the width it
// may take), so that the data set and the screens agree.
#pragma once
#include <vector>

#include "frontend/texts/MenuTextKeys.h"  // the sections GAME_MODES and SELECT_CONTROLLERS

struct ChoiceTextKey {
    const char* section;
    const char* key;
    float size;      // the text's height in virtual pixels
    float width;     // the width it may take at that size (a help text after its glyph); 0 for a glyph key
    int characters;  // the field that holds it, without the terminator
};

// Every key of the two screens and of the competition's message boxes.
const std::vector<ChoiceTextKey>& CompetitionChoiceTextKeys();
