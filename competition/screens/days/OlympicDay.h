// The current pool day of an Olympic tournament: pool A's three matches in the left
// column and pool B's in the right one, under their headings, each row with the
// teams' names, won-set marks and points per set. EXIT saves and leaves, WALL shows
// the pool tables, NEXT plays the day on.
#pragma once
#include <cstdint>

#include "competition/screens/days/ChampionshipDay.h"
#include "competition/screens/CompetitionScreen.h"
#include "competition/screens/rows/MatchRow.h"
#include "graphics/text/TextObject.h"

class FrameBox;

constexpr int kPoolHeadingSize = 20;

class OlympicDay : public CompetitionScreen {
public:
    OlympicDay();
    ~OlympicDay() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    TextObject headings[2];
    char headingTexts[2][kPoolHeadingSize] = {};
    MatchRow rows[kDayRowCount];
    MatchRowTextures textures;
    FrameBox* frame = nullptr;
};
