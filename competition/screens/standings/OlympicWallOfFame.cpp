/*
 * Shows the two Olympic pool tables with the bar of buttons that leads away from them. Init takes
 * the background texture and reads the labels into member buffers. Draw writes those labels and
 * asks for the standings again on every call, so no result is kept here. Update turns a click on
 * the bar into the next menu step, while Tick only passes time to the buttons. Release gives the
 * texture back and also runs from the destructor.
 */
#include "competition/screens/standings/OlympicWallOfFame.h"

#include <cstdio>
#include <cstring>

#include "competition/CompetitionManager.h"
#include "competition/screens/CompetitionLayout.h"
#include "competition/screens/rows/CompetitionRowText.h"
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
constexpr float kRankStep = layout::kPoolRankStep;
// The three head lines of each pool, and its first rank's line.
constexpr const float (&kHeaderY)[2][3] = layout::kPoolHeadBaselines;
// Bound as a reference to the layout's array, so its length of two stays part of the type.
constexpr const float (&kFirstRankY)[2] = layout::kPoolFirstBaseline;
// rank, team, matches won and lost, sets won, lost and quotient, points the same
const float* const kColumnX = layout::kPoolColumnX;

void White(Font* font, const char* text, float x, float y, float size, uint8_t alpha, uint8_t align)
{
    font->DrawText(text, x, y, size, 250, 250, 250, alpha, align);
}

void Number(Font* font, int value, float x, float y, uint8_t alpha)
{
    // Twelve bytes hold the longest 32-bit value, "-2147483648", with its terminator.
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
    // Written as a negated test so that a NaN, which fails every comparison, also becomes "-".
    if (!(quotient >= 0.0f)) {
        std::snprintf(text, sizeof text, "-");
        return;
    }
    // The cap keeps the text inside eight bytes: 1.5 gives "1.50", and 1200 gives "999.00", six
    // characters and the terminator.
    std::snprintf(text, sizeof text, "%4.2f", quotient < 999.0f ? quotient : 999.0f);
}

OlympicWallOfFame::OlympicWallOfFame() = default;

// After an earlier Release the table pointer is null, so the texture is not given back twice.
OlympicWallOfFame::~OlympicWallOfFame() { Release(); }

void OlympicWallOfFame::Init(Font* font, IniFile* texts)
{
    // These folder settings belong to the global texture manager and are not put back afterwards.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    table = g_TextureManager.Get("table5", nullptr, false);
    for (int pool = 0; pool < 2; ++pool) {
        const layout::Rect& rect = layout::kPoolTables[pool];
        MakeScreenQuad(tableQuads[pool], rect.x0, rect.y0, rect.x1, rect.y1, false);
    }
    // Ending each inherited help line at its first character leaves it an empty string.
    for (char* line : helpLines) line[0] = 0;
    LoadTitle(texts, "COMPETITION", "STANDING");
    // Each row ties an ini section and key to a member buffer and its size, so one loop can fill
    // buffers of different lengths.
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
        // Written first so that a label is still set when texts is null. The text is cut to the
        // buffer: the five bytes of rankText hold "ERRO".
        std::snprintf(text.out, text.size, "%s", "ERROR");
        if (texts) texts->GetString(text.section, text.key, text.out, text.size, "ERROR");
    }
    BuildButtons(font, texts, kNext, kExit, nullptr);
}

// The time step and the sound source are ignored here. Anything but a click on one of the two
// buttons keeps this screen open.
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
    if (font) {
        White(font, poolTexts[0], 114, 389, kHeaderSize, alpha, kAlignLeft);
        White(font, poolTexts[1], 114, 199, kHeaderSize, alpha, kAlignLeft);
        // Labels and rank numbers do not depend on the standings, so a pool without a table still
        // shows its headings and ranks 1 to 6.
        for (int pool = 0; pool < 2; ++pool) {
            const float y1 = kHeaderY[pool][0], y2 = kHeaderY[pool][1], y3 = kHeaderY[pool][2];
            White(font, rankText, kColumnX[0], y1, kHeaderSize, alpha, kAlignCentre);
            White(font, teamText, kColumnX[1], y1, kHeaderSize, alpha, kAlignCentre);
            White(font, matchText, 252, y2, kHeaderSize, alpha, kAlignCentre);
            White(font, setText, 347, y2, kHeaderSize, alpha, kAlignCentre);
            White(font, pointText, 465, y2, kHeaderSize, alpha, kAlignCentre);
            const char* const heads[8] = {winText,   loseText, winText,  loseText,
                                          ratioText, winText,  loseText, ratioText};
            // The eight lower heads stand over columns 2 to 9: two for matches, three for sets,
            // three for points.
            for (int c = 0; c < 8; ++c) White(font, heads[c], kColumnX[2 + c], y3, kHeaderSize, alpha, kAlignCentre);
            for (int k = 0; k < kPoolRanks; ++k) {
                char rank[4];
                std::snprintf(rank, sizeof rank, "%i", k + 1);
                // y grows upwards, so each further rank is placed by subtracting a step; rank 3 (k
                // = 2) lies two steps below the first line.
                White(font, rank, kColumnX[0], kFirstRankY[pool] - kRankStep * k, kHeaderSize, alpha, kAlignCentre);
            }
        }
        for (int pool = 0; pool < 2; ++pool) {
            // The pool number doubles as the index of its standings. Without a manager or a table
            // the rows are skipped.
            Standings* standings =
                g_CompetitionManager ? g_CompetitionManager->GetStandings(static_cast<uint8_t>(pool)) : nullptr;
            for (int rank = 0; rank < kPoolRanks && standings; ++rank) {
                // GetEntry does not sort, so the rows appear in the order the table's records have
                // at that moment.
                const ResultRecord* record = standings->GetEntry(static_cast<uint8_t>(rank));
                // A null entry means the rank is past the last record, so a pool of four teams
                // fills only four rows.
                if (!record) break;
                // Gives null for a record of another kind; the point columns then show 0, 0 and
                // "-" instead of reading fields it lacks.
                const auto* olympic = dynamic_cast<const OlympicResultRecord*>(record);
                const float y = kFirstRankY[pool] - kRankStep * rank;
                const char* name = RecordTeamName(*record);
                // A name that begins with "DREAM" is shortened to that word.
                White(font, std::strncmp(name, "DREAM", 5) == 0 ? "DREAM" : name, kColumnX[1], y, kRowSize, alpha,
                      kAlignCentre);
                const int counts[4] = {record->GetMatchesWon(), record->GetMatchesLost(), record->GetSetsWon(),
                                       record->GetSetsLost()};
                // Fills columns 2 to 5; the sets won (c = 2) are shifted two pixels to the left of
                // their column position.
                for (int c = 0; c < 4; ++c) Number(font, counts[c], kColumnX[2 + c] - (c == 2 ? 2 : 0), y, alpha);
                // A team that has lost no set has a negative quotient, so this shows "-", while a
                // team without results shows "0.00".
                Ratio(font, record->GetSetQuotient(), kColumnX[6], y, alpha);
                Number(font, olympic ? olympic->GetPointsFor() : 0, kColumnX[7], y, alpha);
                Number(font, olympic ? olympic->GetPointsAgainst() : 0, kColumnX[8], y, alpha);
                Ratio(font, olympic ? olympic->GetPointQuotient() : -1.0f, kColumnX[9], y, alpha);
            }
        }
    }
    // Outside the font test, so the buttons are drawn even when no font is given.
    DrawButtons(alpha);
}

void OlympicWallOfFame::Release()
{
    if (table) g_TextureManager.Release(table);
    // Cleared so that a second Release skips the texture.
    table = nullptr;
    ReleaseButtons();
}
