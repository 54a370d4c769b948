// One side of a match on the knockout bracket or the Olympic final chart: a strip, a
// button with the side's points per set after the name, and the team's name squeezed
// into its room.
#pragma once
#include <cstdint>

#include "competition/screens/rows/CompetitionRowText.h"
#include "competition/screens/rows/ThreeSliceStrip.h"
#include "graphics/text/TextObject.h"
#include "sim/teamfiles/TeamInfo.h"

class Button;
class Font;
class Match;
class Texture;

// The numbers in which the bracket's rows and the final chart's differ.
struct BracketSideLayout {
    float cap;         // the strip's caps, pixels
    float scoreLeft;   // the score button's left edge after x, pixels
    float scoreRight;  // and its right edge
};

struct BracketSideRow {
    // Fills the row at (x, y) pixels for team (kNoTeam: none yet) on side (0 first
    // team, 1 second) of match (null: a round not drawn up yet).
    void Build(const BracketSideLayout& sizes, float x, float y, uint8_t team, Font* font, const Match* match,
               int side);
    // The strip with rowTexture, the score button, and the name queued on font.
    void Draw(uint8_t alpha, Font* font, Texture* rowTexture);
    // Deletes the score button.
    void Release();

    VertexT2fV3f background[kStripVertexCount];
    Button* scoreButton = nullptr;
    char scoreText[kSetTextSize] = {};
    TextObject nameObject;
    char name[kTeamNameSize] = {};
};
