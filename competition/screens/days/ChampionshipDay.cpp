/*
 * Shows the current league day as six match rows and passes the input to the shared
 * UpdateDayScreen with the two screens it may need to create. Init reads the day from the
 * competition manager once and builds the rows from it; Draw then works from the built rows and
 * the textures fetched in Init. The title and texture helpers are free functions because the
 * Olympic day screen uses them too.
 */
#include "competition/screens/days/ChampionshipDay.h"

#include <cstdio>

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/screens/standings/WallOfFame.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"

namespace {

const MatchRowLayout kLeagueRow = {387.0f, 281.0f, 315.0f, 358.0f, true};  // 387 px = 1.209375 device units
const BarRect kNext = {468, 435, 540, 458};
const BarRect kExit = {100, 435, 172, 458};
const BarRect kWall = {192, 435, 448, 458};

// Passed as functions, so a screen is constructed only if one of them is called.
MenuBase* NewChampionshipDay() { return new ChampionshipDay; }
MenuBase* NewWallOfFame() { return new WallOfFame; }

}  // namespace

void FormatDayTitle(IniFile* texts, int dayNumber, char (&title)[kMenuTitleSize])
{
    char day[kDayTextSize] = {};
    if (texts) texts->GetString("COMPETITION", "DAY", day, sizeof day, "ERROR");
    // Day numbers count from 0 inside the program, so day 0 reads "DAY 1" when the text is "DAY".
    // An empty text is replaced by ERROR.
    std::snprintf(title, sizeof title, "%s %i", day[0] ? day : "ERROR", dayNumber + 1);
}

void GetDayTextures(MatchRowTextures& textures)
{
    textures.background = g_TextureManager.Get("ListOptionsElement", nullptr, false);
    textures.box = g_TextureManager.Get("interface3", nullptr, false);
    textures.mark = g_TextureManager.Get("interface4", nullptr, false);
    textures.panel = g_TextureManager.Get("S_ACTIVE", nullptr, false);
}

void ReleaseDayTextures(MatchRowTextures& textures)
{
    for (Texture** texture : {&textures.background, &textures.box, &textures.mark, &textures.panel}) {
        // Each texture is given back once: the pointer is cleared, so a second call finds nothing
        // to release.
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
}

ChampionshipDay::ChampionshipDay() = default;

ChampionshipDay::~ChampionshipDay() { Release(); }

void ChampionshipDay::Init(Font* font, IniFile* texts)
{
    frame = NewChartFrame(17, 67, 616, 466);
    GetDayTextures(textures);
    // Without a manager or a current day the rows are still built, from null matches, and show no
    // teams.
    Day* day = g_CompetitionManager ? g_CompetitionManager->GetCurrentDay() : nullptr;
    // The rows start at y 86 and step by 60, so the sixth is at 386, above the buttons at 435.
    for (int i = 0; i < kDayRowCount; ++i)
        rows[i].Build(kLeagueRow, 80.0f, 86.0f + 60.0f * i, day ? day->GetMatch(static_cast<uint8_t>(i)) : nullptr,
                      font);
    for (char* line : helpLines) line[0] = 0;
    FormatDayTitle(texts, g_CompetitionManager ? g_CompetitionManager->GetDayNumber() : 0, title);
    BuildButtons(font, texts, kNext, kExit, &kWall);
}

MenuUpdateResult ChampionshipDay::Update(float, const MenuInput& input, SoundSource*)
{
    return UpdateDayScreen(input, NewChampionshipDay, NewWallOfFame);
}

void ChampionshipDay::Tick(float dt) { TickButtons(dt); }

void ChampionshipDay::Draw(uint8_t alpha, Font* font)
{
    if (frame) frame->Draw(alpha);
    for (MatchRow& row : rows) row.Draw(alpha, font, textures);
    DrawButtons(alpha);
}

void ChampionshipDay::Release()
{
    ReleaseDayTextures(textures);
    ReleaseButtons();
    delete frame;
    frame = nullptr;
}
