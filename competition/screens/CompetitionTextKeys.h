// The sections and keys of the UI text table that the competition screens read, each
// with its field and the room it has on screen, so that the data set and the screens
// agree.
#pragma once
#include <vector>

struct CompetitionTextKey {
    const char* section;
    const char* key;
    int field;    // characters kept, the terminator included
    float size;   // text size where it is narrowest
    float width;  // room in virtual pixels at that size; 0 for a button label or a title
};

const std::vector<CompetitionTextKey>& CompetitionTextKeys();
