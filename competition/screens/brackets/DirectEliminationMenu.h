// The bracket of a knockout (4 or 8 teams), of a play-off alone and of a
// championship's play-off: every round a column of rows, each a team with its points
// per set and, in a play-off, boxes that count its wins in the series. EXIT saves
// and leaves; NEXT plays the bracket on, to the credits once the cup is won.
#pragma once
#include <cstdint>

#include "competition/screens/CompetitionScreen.h"
#include "competition/screens/rows/BracketSideRow.h"
#include "graphics/render/ScreenQuad.h"

class FrameBox;
class Match;
class Texture;

constexpr int kBracketSeriesBoxes = 3;
constexpr int kBracketFirstRoundRows = 8;
constexpr int kBracketNextRoundRows = 4;
constexpr int kBracketLastRoundRows = 2;
constexpr int kBracketRowCount = kBracketFirstRoundRows + kBracketNextRoundRows + kBracketLastRoundRows;

// One team in one round, with the boxes above it that count its wins in a series.
struct BracketRow : BracketSideRow {
    ScreenQuad setBoxes[kBracketSeriesBoxes];
    ScreenQuad setMarks[kBracketSeriesBoxes];
    int8_t seriesWins = 0;
};

class DirectEliminationMenu : public CompetitionScreen {
public:
    DirectEliminationMenu();
    ~DirectEliminationMenu() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Rows
    // One side of a match (null: a round not drawn up yet) at (x, y) pixels.
    void BuildRow(BracketRow& row, float x, float y, uint8_t team, Font* font, const Match* match, int side,
                  int8_t seriesWins);
    void DrawRow(BracketRow& row, uint8_t alpha, Font* font);
    // Whether the bracket has a first round of eight.
    bool HasFirstRound() const { return eightTeams; }

    // State
    FrameBox* frame = nullptr;
    BracketRow rows[kBracketRowCount];  // 8 of the first round, 4 of the next, 2 of the last
    ScreenQuad connectors[2];
    Texture* firstConnector = nullptr;   // "tournament1"
    Texture* secondConnector = nullptr;  // "tournament2"
    Texture* rowTexture = nullptr;       // "ListOptionsElement"
    Texture* boxTexture = nullptr;       // "interface3"
    Texture* markTexture = nullptr;      // "interface4"
    bool eightTeams = false;
    bool series = false;  // a play-off: the rows count series wins
};
