// The current league day of a championship: its six matches one below the other,
// each with the teams' titles, won-set marks and points per set. EXIT saves and
// leaves, WALL shows the league table, NEXT plays the day on.
#pragma once
#include <cstdint>

#include "competition/screens/CompetitionScreen.h"
#include "competition/screens/rows/MatchRow.h"

class FrameBox;
class Texture;

constexpr int kDayRowCount = 6;
// The "DAY" text, kept short enough that it and any day number fit the headings.
constexpr int kDayTextSize = 8;

class ChampionshipDay : public CompetitionScreen {
public:
    ChampionshipDay();
    ~ChampionshipDay() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    MatchRow rows[kDayRowCount];
    MatchRowTextures textures;
    FrameBox* frame = nullptr;
};

// The day's title: the "DAY" text and the day number counted from 1.
void FormatDayTitle(IniFile* texts, int dayNumber, char (&title)[kMenuTitleSize]);
// Gets and gives back the four textures of a day screen's rows.
void GetDayTextures(MatchRowTextures& textures);
void ReleaseDayTextures(MatchRowTextures& textures);
