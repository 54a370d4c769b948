// The final phase of an Olympic competition: eight teams over three days of four
// matches, each side of each match a row with its name and its points per set, the
// days joined by the chart's lines. NEXT (left) plays the final on, to the credits
// once the cup is won; EXIT (right) saves and leaves.
#pragma once
#include <cstdint>

#include "competition/screens/CompetitionScreen.h"
#include "competition/screens/rows/BracketSideRow.h"
#include "graphics/render/ScreenQuad.h"

class FrameBox;
class Match;
class Texture;

constexpr int kFinalDays = 3;
constexpr int kFinalRowsADay = 8;
constexpr int kFinalChartQuads = 5;

// One side of one match of the chart.
struct FinalBracketRow : BracketSideRow {};

class OlympicFinalMenu : public CompetitionScreen {
public:
    OlympicFinalMenu();
    ~OlympicFinalMenu() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Rows
    void BuildRow(FinalBracketRow& row, float x, float y, uint8_t team, Font* font, const Match* match, int side);
    void DrawRow(FinalBracketRow& row, uint8_t alpha, Font* font);

    // State
    FrameBox* frame = nullptr;
    FinalBracketRow rows[kFinalDays][kFinalRowsADay];
    ScreenQuad chartQuads[kFinalChartQuads];
    Texture* chartTextures[4] = {};  // "tournament3" .. "tournament6"
    Texture* rowTexture = nullptr;   // "ListOptionsElement"
};
