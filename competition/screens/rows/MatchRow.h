// One match of a day screen: both teams' names, their won-set marks in two boxes each
// and their points per set, over a three-slice background with a score panel a team.
#pragma once
#include <cstdint>

#include "competition/CompetitionKind.h"
#include "competition/screens/rows/CompetitionRowText.h"
#include "competition/screens/rows/ThreeSliceStrip.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/TextObject.h"

class Font;
class Match;
class Texture;

// The numbers in which the championship's row and the Olympic pool's row differ.
struct MatchRowLayout {
    float width;          // the background strip, pixels
    float panelOffset;    // the score panels' left edge after x, pixels
    float boxOffset;      // the first set box's left edge after x, pixels
    float setTextOffset;  // the set texts' x after x, pixels
    bool useTitle;        // the team's title (char[50]) rather than its name
};

// The textures a row draws with (any may be null: drawn untextured).
struct MatchRowTextures {
    Texture* background = nullptr;  // "ListOptionsElement"
    Texture* panel = nullptr;       // "S_ACTIVE"
    Texture* box = nullptr;         // "interface3"
    Texture* mark = nullptr;        // "interface4"
};

struct MatchRow {
    // Fills every field from the match (null: a row without teams) at (x, y) pixels.
    void Build(const MatchRowLayout& layout, float x, float y, const Match* match, Font* font);
    void Draw(uint8_t alpha, Font* font, const MatchRowTextures& textures);

    VertexT2fV3f background[kStripVertexCount];
    ScreenQuad setBoxes[2][kSetsToWin];  // [team][box]
    ScreenQuad setMarks[2][kSetsToWin];
    VertexT2fV3f scorePanels[2][kStripVertexCount];
    const char* names[2] = {"", ""};
    uint8_t setsWon[2] = {};
    char setTexts[2][kSetTextSize] = {};
    float setTextX = 0.0f;
    TextObject nameObjects[2];
    float x = 0.0f;
    float y = 0.0f;
};
