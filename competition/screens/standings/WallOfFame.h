// The league table of a championship: twelve teams in the order of the standings
// with their league points, wins and losses by sets and matches won and lost. NEXT
// returns to the competition's current screen without playing on; EXIT saves and
// leaves.
#pragma once
#include <cstdint>

#include "competition/screens/CompetitionScreen.h"
#include "graphics/render/ScreenQuad.h"

class Texture;

constexpr int kLeagueRanks = 12;

class WallOfFame : public CompetitionScreen {
public:
    WallOfFame();
    ~WallOfFame() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    Texture* table = nullptr;  // "table4"
    ScreenQuad tableQuad;
    char dayHeading[20] = {};
    char resultText[20] = {};
    char pointsText[10] = {};
    char matchText[20] = {};
    char winText[5] = {};
    char loseText[5] = {};
};
