/*
 * Draws the standings of the two Olympic pools as two tables with a NEXT and EXIT bar. Init loads
 * the table picture, the column heads and the buttons, and Draw reads the standings from
 * g_CompetitionManager afresh each frame, so no results are stored here. Text positions are
 * baselines counted up from the bottom edge, while the table and button rectangles count y
 * downwards. Release gives back the picture and the buttons.
 */
#include "competition/screens/OlympicWallOfFame.h"

#include <cstdio>
#include <cstring>

#include "competition/CompetitionManager.h"
#include "competition/screens/CompetitionRowText.h"
#include "competition/standings/OlympicResultRecord.h"
#include "competition/standings/Standings.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "shell/ini/IniFile.h"

namespace {

const BarRect kNext = {532, 445, 606, 466};
const BarRect kExit = {440, 445, 510, 466};
constexpr float kHeaderSize = 12.0f;
constexpr float kRowSize = 14.0f;
// Subtracted once per rank because text y grows upwards: the third rank of the first pool stands
// at 345 - 2 * 18.5 = 308.
constexpr float kRankStep = 18.5f;
// The drop from the first pool to the second, 345 - 190 = 155, which equals kFirstRankY[1]. Rank
// numbers are placed from that array and team rows from this step, so the two must change
// together.
constexpr float kPoolStep = 190.0f;
// The three header rows of each pool, and its first rank's line.
constexpr float kHeaderY[2][3] = {{370, 379, 362}, {179, 190, 172}};
constexpr float kFirstRankY[2] = {345, 155};

void White(Font* font, const char* text, float x, float y, float size, uint8_t alpha, uint8_t align)
{
    font->DrawText(text, x, y, size, 250, 250, 250, alpha, align);
}

void Number(Font* font, int value, float x, float y, uint8_t alpha)
{
    // Room for the longest 32-bit value, "-2147483648", and its terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%i", value);
    White(font, text, x, y, kRowSize, alpha, kAlignCentre);
}

void Ratio(Font* font, float quotient, float x, float y, uint8_t alpha)
{
    char text[8];
    FormatQuotient(quotient, text);
    White(font, text, x, y, kRowSize, alpha, kAlignCentre);
}

}  // namespace

void FormatQuotient(float quotient, char (&text)[8])
{
    // Written as a negated test so that NaN, which fails every comparison, also gives "-" along
    // with negative values.
    if (!(quotient >= 0.0f)) {
        std::snprintf(text, sizeof text, "-");
        return;
    }
    // The cap keeps the text within the eight bytes: the longest result is "999.00", seven with
    // the terminator. An infinite quotient also shows as 999.00, and 1.256 shows as 1.26.
    std::snprintf(text, sizeof text, "%4.2f", quotient < 999.0f ? quotient : 999.0f);
}

OlympicWallOfFame::OlympicWallOfFame() = default;

OlympicWallOfFame::~OlympicWallOfFame() { Release(); }

void OlympicWallOfFame::Init(Font* font, IniFile* texts)
{
    g_TextureManager.folderCount = 1;
    // The folder is set before the lookup of "table5" below, which relies on it.
    g_TextureManager.SetFolder(0, "textures\\");
    table = g_TextureManager.Get("table5", nullptr, false);
    MakeScreenQuad(tableQuads[0], 85, 63, 555, 252, false);
    MakeScreenQuad(tableQuads[1], 85, 253, 555, 442, false);
    for (char* line : helpLines) line[0] = 0;
    LoadTitle(texts, "COMPETITION", "STANDING");
    // Carries the size next to the pointer, since a char pointer no longer knows the length of its
    // array.
    struct Text {
        const char* section;
        const char* key;
        char* out;
        int size;
    };
    const Text kTexts[] = {
        {"COMPETITION", "POOLA", poolTexts[0], sizeof poolTexts[0]},
        {"COMPETITION", "POOLB", poolTexts[1], sizeof poolTexts[1]},
        {"COMPETITION", "RNK", rankText, sizeof rankText},
        {"COMPETITION", "TEAM", teamText, sizeof teamText},
        {"COMPETITION", "MATCH", matchText, sizeof matchText},
        {"COMPETITION", "SET", setText, sizeof setText},
        {"COMPETITION", "WIN", winText, sizeof winText},
        {"COMPETITION", "LOSE", loseText, sizeof loseText},
        {"SCOUT1", "POINT", pointText, sizeof pointText},
        {"COMPETITION", "RATIO", ratioText, sizeof ratioText},
    };
    for (const Text& text : kTexts) {
        // Written first so that a head has text even without a text table; a field too short for
        // the word gets it cut, for example "ERRO" in five bytes.
        std::snprintf(text.out, text.size, "%s", "ERROR");
        if (texts) texts->GetString(text.section, text.key, text.out, text.size, "ERROR");
    }
    BuildButtons(font, texts, kNext, kExit, nullptr);
}

// NEXT plays nothing here; it only returns to the screen that is current for the competition, and
// matches are advanced from there.
MenuUpdateResult OlympicWallOfFame::Update(float, const MenuInput& input, SoundSource*)
{
    switch (UpdatePairBar(input, true)) {
    case BarClick::kExit: return Leave();
    case BarClick::kNext: return CurrentCompetitionScreen();
    default: break;
    }
    return MenuUpdateResult::Stay();
}

void OlympicWallOfFame::Tick(float dt) { TickButtons(dt); }

void OlympicWallOfFame::Draw(uint8_t alpha, Font* font)
{
    BindTexture(table);
    for (const ScreenQuad& quad : tableQuads) DrawScreenQuad(quad);
    // Without a font the tables and the buttons are still drawn.
    if (font) {
        White(font, poolTexts[0], 114, 389, kHeaderSize, alpha, kAlignLeft);
        White(font, poolTexts[1], 114, 199, kHeaderSize, alpha, kAlignLeft);
        for (int pool = 0; pool < 2; ++pool) {
            const float y1 = kHeaderY[pool][0], y2 = kHeaderY[pool][1], y3 = kHeaderY[pool][2];
            White(font, rankText, 137, y1, kHeaderSize, alpha, kAlignCentre);
            White(font, teamText, 187, y1, kHeaderSize, alpha, kAlignCentre);
            // Group heads stand on the upper line above their columns: 252 is midway between WIN
            // at 234 and LOSE at 270.
            White(font, matchText, 252, y2, kHeaderSize, alpha, kAlignCentre);
            White(font, winText, 234, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, loseText, 270, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, setText, 347, y2, kHeaderSize, alpha, kAlignCentre);
            White(font, winText, 306, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, loseText, 342, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, ratioText, 383, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, pointText, 465, y2, kHeaderSize, alpha, kAlignCentre);
            White(font, winText, 424, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, loseText, 460, y3, kHeaderSize, alpha, kAlignCentre);
            White(font, ratioText, 501, y3, kHeaderSize, alpha, kAlignCentre);
            // Rank numbers belong to the fixed part of the table, so they appear even when a pool
            // has no standings.
            for (int k = 0; k < kPoolRanks; ++k) {
                char rank[4];
                std::snprintf(rank, sizeof rank, "%i", k + 1);
                White(font, rank, 137, kFirstRankY[pool] - kRankStep * k, kHeaderSize, alpha, kAlignCentre);
            }
        }
        for (int pool = 0; pool < 2; ++pool) {
            Standings* standings =
                g_CompetitionManager ? g_CompetitionManager->GetStandings(static_cast<uint8_t>(pool)) : nullptr;
            // A null standings pointer skips the pool, and the first missing record ends its rows.
            for (int rank = 0; rank < kPoolRanks && standings; ++rank) {
                const ResultRecord* record = standings->GetEntry(static_cast<uint8_t>(rank));
                if (!record) break;
                // The point columns exist only in this record type; a record of another type shows
                // 0 for both counts and "-" for the ratio, through the -1 passed below.
                const auto* olympic = dynamic_cast<const OlympicResultRecord*>(record);
                // The third rank of the second pool gives 345 - 37 - 190 = 118.
                const float y = kFirstRankY[0] - kRankStep * rank - kPoolStep * pool;
                const char* name = RecordTeamName(*record);
                // A name that begins with "DREAM" is cut to that word; the next column's centre is
                // only 47 pixels away.
                White(font, std::strncmp(name, "DREAM", 5) == 0 ? "DREAM" : name, 187, y, kRowSize, alpha,
                      kAlignCentre);
                Number(font, record->GetMatchesWon(), 234, y, alpha);
                Number(font, record->GetMatchesLost(), 270, y, alpha);
                Number(font, record->GetSetsWon(), 304, y, alpha);
                Number(font, record->GetSetsLost(), 342, y, alpha);
                Ratio(font, record->GetSetQuotient(), 383, y, alpha);
                Number(font, olympic ? olympic->GetPointsFor() : 0, 424, y, alpha);
                Number(font, olympic ? olympic->GetPointsAgainst() : 0, 460, y, alpha);
                Ratio(font, olympic ? olympic->GetPointQuotient() : -1.0f, 501, y, alpha);
            }
        }
    }
    DrawButtons(alpha);
}

// Also called by the destructor, so it has to stand a second call: the null table is skipped and
// ReleaseButtons finds nothing left to delete.
void OlympicWallOfFame::Release()
{
    if (table) g_TextureManager.Release(table);
    table = nullptr;
    ReleaseButtons();
}
