/*
 * Builds the bracket in Init as up to three columns of team rows, then draws what was built. Init
 * turns the state of the competition manager into two flags, eightTeams and series, and Draw and
 * DrawRow go by these flags without asking the manager again. The rows lie in one flat array,
 * first round first, so Init and Draw must agree on where each round starts. Release gives back
 * the textures and the frame, and the destructor runs it too.
 */
#include "competition/screens/brackets/DirectEliminationMenu.h"

#include <algorithm>

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/screens/CompetitionLayout.h"
#include "competition/screens/rows/SetBoxes.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"

namespace {

const BarRect kNext = {533, 416, 605, 437};
const BarRect kExit = {441, 416, 513, 437};
// Caps of 28 px.
const BracketSideLayout kRowSizes = {0.0875f * 320.0f, layout::kBracketScoreLeft, layout::kBracketScoreRight};
constexpr float kSeriesBoxLeft = 87.0f;
constexpr float kSeriesBoxAbove = 14.0f;
// The first round's series are best of three: two boxes; the later rounds' three.
constexpr int kFirstRoundBoxes = 2;
constexpr float kLaterRoundNameX = 100.0f;  // a name right of this stands in a later round

MenuBase* NewBracket() { return new DirectEliminationMenu; }

}  // namespace

DirectEliminationMenu::DirectEliminationMenu() = default;

DirectEliminationMenu::~DirectEliminationMenu() { Release(); }

void DirectEliminationMenu::Init(Font* font, IniFile* texts)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    CompetitionManager* manager = g_CompetitionManager;
    // Six or seven teams also get the eight-team chart. Without a manager both flags stay false,
    // which gives the four-team layout with rows built from null matches.
    eightTeams = manager && manager->GetTeamCount() >= 6;
    series = manager && manager->kind != kCompetitionKnockout;
    for (char* line : helpLines) line[0] = 0;
    LoadTitle(texts, "GAME_MODES", series ? "EVENT3" : "EVENT0");
    BuildButtons(font, texts, kNext, kExit, nullptr);
    firstConnector = g_TextureManager.Get("tournament1", nullptr, false);
    secondConnector = g_TextureManager.Get("tournament2", nullptr, false);
    rowTexture = g_TextureManager.Get("ListOptionsElement", nullptr, false);
    boxTexture = g_TextureManager.Get("interface3", nullptr, false);
    markTexture = g_TextureManager.Get("interface4", nullptr, false);
    frame = NewChartFrame(14, 64, 619, 470);

    // With four teams the first column is dropped: the rest moves left by kFourTeamShift, and the
    // days start at -1 so that the second column (c = 1) shows day 0 and the third shows day 1.
    const float shift = eightTeams ? 0.0f : -layout::kFourTeamShift;
    const int firstDay = eightTeams ? 0 : -1;
    const layout::Rect& first = layout::kFirstConnector;
    const layout::Rect& second = layout::kSecondConnector;
    if (eightTeams) MakeScreenQuad(connectors[0], first.x0, first.y0, first.x1, first.y1, false);
    MakeScreenQuad(connectors[1], second.x0 + shift, second.y0, second.x1 + shift, second.y1, false);
    int firstRow = 0;
    for (int c = 0; c < 3; ++c) {
        const layout::BracketColumn& column = layout::kBracketColumns[c];
        const int day = firstDay + c;
        const int rowBase = firstRow;
        // Advances before the skip below, so a column that is left out still keeps its slots. Draw
        // relies on this when it starts at kBracketFirstRoundRows for four teams.
        firstRow += column.rows;
        // Must come before the cast to uint8_t, which would turn day -1 into 255.
        if (day < 0) continue;
        Day* round = manager ? manager->GetDay(static_cast<uint8_t>(day)) : nullptr;
        for (int i = 0; i < column.rows; ++i) {
            // Two neighbouring rows are the two sides of one match: row 5 is side 1 of match 2.
            const uint8_t matchIndex = static_cast<uint8_t>(i / 2);
            const int side = i % 2;
            const Match* match = round ? round->GetMatch(matchIndex) : nullptr;
            const int8_t wins = series && manager
                                    ? static_cast<int8_t>(manager->GetSeriesWins(static_cast<uint8_t>(day), matchIndex,
                                                                                 static_cast<uint8_t>(side)))
                                    : 0;
            BuildRow(rows[rowBase + i], column.x + shift, column.y0 + column.yStep * i, MatchSideTeam(match, side),
                     font, match, side, wins);
        }
    }
}

void DirectEliminationMenu::BuildRow(BracketRow& row, float x, float y, uint8_t team, Font* font, const Match* match,
                                     int side, int8_t seriesWins)
{
    row.Build(kRowSizes, x, y, team, font, match, side);
    // All three boxes are laid out for every row, and DrawRow decides how many of them show. They
    // start 87 px right of the row's x and 14 px above its y, so a row at (20, 100) has them from
    // (107, 86).
    LayoutSetBoxes(row.setBoxes, row.setMarks, kBracketSeriesBoxes, x + kSeriesBoxLeft, y - kSeriesBoxAbove);
    row.seriesWins = seriesWins;
}

void DirectEliminationMenu::DrawRow(BracketRow& row, uint8_t alpha, Font* font)
{
    row.Draw(alpha, font, rowTexture);
    if (!series) return;
    // The number of boxes follows from where the name stands on the screen, not from the row's
    // index, so moving a column across x = 100 changes it.
    const int shown = row.nameObject.x > kLaterRoundNameX ? kBracketSeriesBoxes : kFirstRoundBoxes;
    // Capped at the three marks a row holds, whatever count the manager gave.
    const int won = std::min<int>(row.seriesWins, kBracketSeriesBoxes);
    DrawSetBoxes(row.setBoxes, row.setMarks, shown, won, boxTexture, markTexture);
}

MenuUpdateResult DirectEliminationMenu::Update(float, const MenuInput& input, SoundSource*)
{
    return UpdateBracketScreen(input, true, NewBracket);
}

void DirectEliminationMenu::Tick(float dt) { TickButtons(dt); }

void DirectEliminationMenu::Draw(uint8_t alpha, Font* font)
{
    if (frame) frame->Draw(alpha);
    // Tests the same flag as Init, which leaves connectors[0] unbuilt when there is no first
    // round.
    if (eightTeams) {
        BindTexture(firstConnector);
        DrawScreenQuad(connectors[0]);
    }
    BindTexture(secondConnector);
    DrawScreenQuad(connectors[1]);
    for (int i = eightTeams ? 0 : kBracketFirstRoundRows; i < kBracketRowCount; ++i) DrawRow(rows[i], alpha, font);
    DrawButtons(alpha);
}

void DirectEliminationMenu::Release()
{
    for (BracketRow& row : rows) row.Release();
    // The loop runs over the addresses of the members, so each pointer itself is set to null. A
    // second Release, such as the destructor's after an explicit call, then finds no texture to
    // give back twice.
    for (Texture** texture : {&firstConnector, &secondConnector, &rowTexture, &boxTexture, &markTexture}) {
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
    delete frame;
    frame = nullptr;
    ReleaseButtons();
}
