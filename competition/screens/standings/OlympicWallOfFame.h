// The two pool tables of an Olympic tournament: six teams each in the order of the
// standings, with matches, sets and points won and lost and their quotients. NEXT
// returns to the competition's current screen without playing on; EXIT saves and
// leaves.
#pragma once
#include <cstdint>

#include "competition/screens/CompetitionScreen.h"
#include "graphics/render/ScreenQuad.h"

class Texture;

constexpr int kPoolRanks = 6;

class OlympicWallOfFame : public CompetitionScreen {
public:
    OlympicWallOfFame();
    ~OlympicWallOfFame() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    Texture* table = nullptr;  // "table5"
    ScreenQuad tableQuads[2];
    char poolTexts[2][10] = {};
    char rankText[5] = {};
    char teamText[10] = {};
    char matchText[10] = {};
    char setText[10] = {};
    char winText[5] = {};
    char loseText[5] = {};
    char pointText[10] = {};
    char ratioText[13] = {};
};

// A quotient as the tables write it: "%4.2f", or "-" when it is negative (nothing
// lost yet).
void FormatQuotient(float quotient, char (&text)[8]);
