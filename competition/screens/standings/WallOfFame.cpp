/*
 * Shows the championship table on one background, with the same pair of buttons as the pool
 * tables. Init loads the texture, reads the labels and composes the day heading once, while Draw
 * fetches the standings on every call. The heading therefore keeps the day of the last Init, but
 * the rows follow the records. Update maps clicks to leaving or to the competition's current
 * screen, and Release undoes what Init acquired.
 */
#include "competition/screens/standings/WallOfFame.h"

#include <cstdio>

#include "competition/CompetitionManager.h"
#include "competition/screens/days/ChampionshipDay.h"
#include "competition/screens/CompetitionLayout.h"
#include "competition/screens/rows/CompetitionRowText.h"
#include "competition/standings/ItalianResultRecord.h"
#include "competition/standings/Standings.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "shell/ini/IniFile.h"

namespace {

const BarRect kNext = {533, 416, 605, 437};
const BarRect kExit = {441, 416, 513, 437};
constexpr float kTextSize = 14.0f;
const float* const kColumnX = layout::kLeagueColumnX;  // name, points, 2-0, 2-1, 1-2, 0-2, won, lost

void White(Font* font, const char* text, float x, float y, uint8_t alpha, uint8_t align)
{
    font->DrawText(text, x, y, kTextSize, 250, 250, 250, alpha, align);
}

void Number(Font* font, int value, float x, float y, uint8_t alpha)
{
    // Room for a sign, ten digits and the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%i", value);
    White(font, text, x, y, alpha, kAlignCentre);
}

}  // namespace

WallOfFame::WallOfFame() = default;

// Runs the same clean-up as an explicit Release; the null check there makes the texture part
// repeatable.
WallOfFame::~WallOfFame() { Release(); }

void WallOfFame::Init(Font* font, IniFile* texts)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    table = g_TextureManager.Get("table4", nullptr, false);
    const layout::Rect& rect = layout::kLeagueTable;
    MakeScreenQuad(tableQuad, rect.x0, rect.y0, rect.x1, rect.y1, false);
    for (char* line : helpLines) line[0] = 0;
    LoadTitle(texts, "COMPETITION", "STANDING");
    // A local buffer, since only the composed heading is kept. Without texts it stays "ERROR", and
    // day 3 would read "ERROR 3".
    char day[kDayTextSize] = "ERROR";
    // Without texts the other labels keep what they held, which is empty on a new screen.
    if (texts) {
        texts->GetString("COMPETITION", "DAY", day, sizeof day, "ERROR");
        texts->GetString("COMPETITION", "RESULT", resultText, sizeof resultText, "ERROR");
        texts->GetString("COMPETITION", "POINTC", pointsText, sizeof pointsText, "ERROR");
        texts->GetString("COMPETITION", "MATCH", matchText, sizeof matchText, "ERROR");
        texts->GetString("COMPETITION", "WIN", winText, sizeof winText, "ERROR");
        texts->GetString("COMPETITION", "LOSE", loseText, sizeof loseText, "ERROR");
    }
    // The day number is 0 when there is no manager. A heading longer than the buffer is cut, not
    // overrun.
    std::snprintf(dayHeading, sizeof dayHeading, "%s %i", day,
                  g_CompetitionManager ? g_CompetitionManager->GetDayNumber() : 0);
    BuildButtons(font, texts, kNext, kExit, nullptr);
}

MenuUpdateResult WallOfFame::Update(float, const MenuInput& input, SoundSource*)
{
    // Both results come from the shared competition screen; no click falls through to Stay.
    switch (UpdatePairBar(input, true)) {
    case BarClick::kExit: return Leave();
    case BarClick::kNext: return CurrentCompetitionScreen();
    default: break;
    }
    return MenuUpdateResult::Stay();
}

void WallOfFame::Tick(float dt) { TickButtons(dt); }

void WallOfFame::Draw(uint8_t alpha, Font* font)
{
    BindTexture(table);
    DrawScreenQuad(tableQuad);
    if (font) {
        const float upper = layout::kLeagueHeadBaselines[0], lower = layout::kLeagueHeadBaselines[1];
        White(font, dayHeading, 206, upper, alpha, kAlignCentre);
        White(font, pointsText, kColumnX[1], upper, alpha, kAlignCentre);
        // The two group heads sit four pixels higher than the other upper heads, as y grows
        // upwards.
        White(font, resultText, 373, upper + 4, alpha, kAlignCentre);
        White(font, matchText, 476, upper + 4, alpha, kAlignCentre);
        // These heads follow column order from column 2 on, and the values below must keep the
        // same order.
        const char* const heads[6] = {"2-0", "2-1", "1-2", "0-2", winText, loseText};
        for (int c = 0; c < 6; ++c) White(font, heads[c], kColumnX[2 + c], lower, alpha, kAlignCentre);
        // The championship has a single table, at index 0.
        Standings* standings = g_CompetitionManager ? g_CompetitionManager->GetStandings(0) : nullptr;
        for (int rank = 0; rank < kLeagueRanks && standings; ++rank) {
            const ResultRecord* record = standings->GetEntry(static_cast<uint8_t>(rank));
            // Fewer than twelve records leave the remaining rows blank.
            if (!record) break;
            const float y = layout::kLeagueFirstBaseline - layout::kLeagueRankStep * rank;
            // Null for a record that is not of the championship kind, whose points are then shown
            // as 0.
            const auto* league = dynamic_cast<const ItalianResultRecord*>(record);
            White(font, RecordTeamName(*record), kColumnX[0], y, alpha, kAlignLeft);
            // Points come first, for column 1. The losses are asked for as 1 and then 0, because
            // kind 1 is the 1-2 loss and kind 0 the 0-2 loss, and the heads run from 2-0 down to
            // 0-2.
            const int values[7] = {league ? league->GetPoints() : 0,
                                   record->GetWins(0),
                                   record->GetWins(1),
                                   record->GetLosses(1),
                                   record->GetLosses(0),
                                   record->GetMatchesWon(),
                                   record->GetMatchesLost()};
            for (int c = 0; c < 7; ++c) Number(font, values[c], kColumnX[1 + c], y, alpha);
        }
    }
    DrawButtons(alpha);
}

// The pointer is cleared after the texture is given back, so the destructor can call this again.
void WallOfFame::Release()
{
    if (table) g_TextureManager.Release(table);
    table = nullptr;
    ReleaseButtons();
}
