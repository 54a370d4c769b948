/*
 * Draws the final chart of three days with eight rows each, over five quads that carry the
 * connecting lines. Init builds every row and quad from the position tables in the layout
 * namespace, taking the matches from the competition manager, and Draw then walks the same arrays.
 * Unlike the knockout bracket it has one fixed size and shows no series wins, so no flags steer
 * it. Release undoes Init and is also run by the destructor.
 */
#include "competition/screens/brackets/OlympicFinalMenu.h"

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/screens/CompetitionLayout.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"

namespace {

// NEXT stands to the left of EXIT here, the reverse of the knockout bracket.
const BarRect kNext = {60, 426, 133, 450};
const BarRect kExit = {152, 426, 225, 450};
// Caps of 21 px.
const BracketSideLayout kRowSizes = {0.0875f * 0.75f * 320.0f, layout::kFinalScoreLeft, layout::kFinalScoreRight};

// The order matters: the texture field of layout::kChartQuads is an index into the textures loaded
// from this list, so it has to stay within 0 to 3.
const char* const kChartNames[4] = {"tournament3", "tournament4", "tournament5", "tournament6"};

MenuBase* NewFinalChart() { return new OlympicFinalMenu; }

}  // namespace

OlympicFinalMenu::OlympicFinalMenu() = default;

OlympicFinalMenu::~OlympicFinalMenu() { Release(); }

void OlympicFinalMenu::Init(Font* font, IniFile* texts)
{
    g_TextureManager.folderCount = 1;
    // Set before the first Get below, since the textures are asked for by bare name.
    g_TextureManager.SetFolder(0, "textures\\");
    for (char* line : helpLines) line[0] = 0;
    LoadTitle(texts, "GAME_MODES", "EVENT4");
    BuildButtons(font, texts, kNext, kExit, nullptr);
    for (int i = 0; i < 4; ++i) chartTextures[i] = g_TextureManager.Get(kChartNames[i], nullptr, false);
    rowTexture = g_TextureManager.Get("ListOptionsElement", nullptr, false);
    frame = NewChartFrame(14, 64, 619, 470);
    for (int q = 0; q < kFinalChartQuads; ++q) {
        const layout::Rect& rect = layout::kChartQuads[q].rect;
        MakeScreenQuad(chartQuads[q], rect.x0, rect.y0, rect.x1, rect.y1, false);
    }
    CompetitionManager* manager = g_CompetitionManager;
    for (int d = 0; d < kFinalDays; ++d) {
        // Without a manager or a day the match stays null, yet the row is still built, so Draw can
        // go through all 24 rows without checking which of them exist.
        Day* day = manager ? manager->GetDay(static_cast<uint8_t>(d)) : nullptr;
        for (int i = 0; i < kFinalRowsADay; ++i) {
            // Rows pair up into matches: row 5 of a day is side 1 of match 2, and the day's eight
            // rows cover matches 0 to 3.
            const Match* match = day ? day->GetMatch(static_cast<uint8_t>(i / 2)) : nullptr;
            BuildRow(rows[d][i], layout::kFinalDayX[d], layout::kFinalRowY[d][i], MatchSideTeam(match, i % 2), font,
                     match, i % 2);
        }
    }
}

void OlympicFinalMenu::BuildRow(FinalBracketRow& row, float x, float y, uint8_t team, Font* font, const Match* match,
                                int side)
{
    row.Build(kRowSizes, x, y, team, font, match, side);
}

void OlympicFinalMenu::DrawRow(FinalBracketRow& row, uint8_t alpha, Font* font) { row.Draw(alpha, font, rowTexture); }

MenuUpdateResult OlympicFinalMenu::Update(float, const MenuInput& input, SoundSource*)
{
    return UpdateBracketScreen(input, false, NewFinalChart);
}

void OlympicFinalMenu::Tick(float dt) { TickButtons(dt); }

void OlympicFinalMenu::Draw(uint8_t alpha, Font* font)
{
    if (frame) frame->Draw(alpha);
    for (int q = 0; q < kFinalChartQuads; ++q) {
        // Five quads share four textures, so the texture is looked up for each quad instead of
        // being taken by the quad's own index.
        BindTexture(chartTextures[layout::kChartQuads[q].texture]);
        DrawScreenQuad(chartQuads[q]);
    }
    for (auto& day : rows)
        for (FinalBracketRow& row : day) DrawRow(row, alpha, font);
    DrawButtons(alpha);
}

void OlympicFinalMenu::Release()
{
    for (auto& day : rows)
        for (FinalBracketRow& row : day) row.Release();
    // Taken by reference so that the member itself becomes null, which keeps a repeated Release
    // from giving the same texture back twice.
    for (Texture*& texture : chartTextures) {
        if (texture) g_TextureManager.Release(texture);
        texture = nullptr;
    }
    if (rowTexture) g_TextureManager.Release(rowTexture);
    rowTexture = nullptr;
    delete frame;
    frame = nullptr;
    ReleaseButtons();
}
