/*
 * Lays out and draws one match of a day screen, both teams one above the other on a shared strip.
 * Build computes all positions, names and set texts from the match, and Draw uses only those
 * stored results and the textures passed in. Arrays with two entries are indexed by side, 0 for
 * the first team and 1 for the second.
 */
#include "competition/screens/rows/MatchRow.h"

#include <algorithm>
#include <cstring>

#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/screens/rows/SetBoxes.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"

namespace {

// The strips' sizes in pixels of the 640 x 480 screen.
constexpr float kRowCap = 0.175f * 4.0f / 3.0f * 320.0f;  // 74.67
constexpr float kRowAbove = 2.0f;
constexpr float kRowHeight = 0.175f * 240.0f;                   // 42, below y
constexpr float kPanelWidth = 0.640625f * 320.0f;               // 205
constexpr float kPanelCap = 0.1166667f * 4.0f / 3.0f * 320.0f;  // 49.78
constexpr float kPanelHeight = 0.1166667f * 240.0f;             // 28
// These pairs are offsets down from the row's y, one for each side. The text baselines below are
// also measured downwards and flipped when used.
constexpr float kPanelTops[2] = {-6.0f, 16.0f};
constexpr float kBoxTops[2] = {2.0f, 24.0f};
constexpr float kNameOffset = 30.0f;
constexpr float kNameBaselines[2] = {13.5f, 35.5f};
constexpr float kSetTextBaselines[2] = {12.5f, 34.5f};
constexpr float kNameSize = 11.0f;
constexpr float kSetTextFontSize = 9.0f;
constexpr float kNameWidth = 270.0f;

void FillStripPixels(VertexT2fV3f (&strip)[kStripVertexCount], float x, float width, float cap, float top, float bottom)
{
    FillThreeSliceStrip(strip, VirtualToDeviceX(x), width / 320.0f, cap / 320.0f, VirtualToDeviceY(top),
                        VirtualToDeviceY(bottom));
}

// Returns a pointer into the team's info, not a copy. When names are shown, one that starts with
// "DREAM T" is cut to "DREAM".
const char* ShownName(const MatchTeam* team, bool useTitle)
{
    const TeamInfo* info = team ? team->GetInfo() : nullptr;
    if (!info) return "";
    if (useTitle) return info->title;
    return std::strncmp(info->name, "DREAM T", 7) == 0 ? "DREAM" : info->name;
}

}  // namespace

// The names stay pointers into the teams' info, so that data must outlive the row or the row must
// be built again. The set texts and sets won are copied and do not follow later changes in the
// match.
void MatchRow::Build(const MatchRowLayout& layout, float rowX, float rowY, const Match* match, Font* font)
{
    x = rowX;
    y = rowY;
    FillStripPixels(background, x, layout.width, kRowCap, y - kRowAbove, y + kRowHeight);
    const MatchTeam* teams[2] = {match ? match->GetFirstTeam() : nullptr, match ? match->GetSecondTeam() : nullptr};
    setsWon[0] = match ? match->GetSetsWonA() : 0;
    setsWon[1] = match ? match->GetSetsWonB() : 0;
    setTextX = x + layout.setTextOffset;
    for (int side = 0; side < 2; ++side) {
        const float panelTop = y + kPanelTops[side];
        FillStripPixels(scorePanels[side], x + layout.panelOffset, kPanelWidth, kPanelCap, panelTop,
                        panelTop + kPanelHeight);
        LayoutSetBoxes(setBoxes[side], setMarks[side], kSetsToWin, x + layout.boxOffset, y + kBoxTops[side]);
        names[side] = ShownName(teams[side], layout.useTitle);
        FormatSetText(match, side, setTexts[side]);
        TextObject& object = nameObjects[side];
        object.text = names[side];
        object.x = x + kNameOffset;
        // For a row at y 86 the first name gets 480 - 86 - 13.5 = 380.5, counted from the bottom
        // of the screen.
        object.y = 480.0f - y - kNameBaselines[side];
        object.size = kNameSize;
        object.colour = Rgba{250, 250, 250, 255};
        object.align = kAlignLeft;
        object.outline = 0;
        SqueezeToWidth(object, font, kNameWidth);
    }
}

void MatchRow::Draw(uint8_t alpha, Font* font, const MatchRowTextures& textures)
{
    BindTexture(textures.background);
    DrawThreeSliceStrip(background);
    BindTexture(textures.panel);
    for (const auto& panel : scorePanels) DrawThreeSliceStrip(panel);
    // The count is capped at kSetsToWin, the size of the box and mark arrays, so a larger number
    // of won sets cannot ask for marks that do not exist.
    for (int side = 0; side < 2; ++side)
        DrawSetBoxes(setBoxes[side], setMarks[side], kSetsToWin, std::min<int>(setsWon[side], kSetsToWin), textures.box,
                     textures.mark);
    for (int side = 0; side < 2; ++side) {
        nameObjects[side].colour.a = alpha;
        if (font) font->Queue(&nameObjects[side]);
    }
    // Without a font the strips, panels and boxes are still drawn; only the texts are left out.
    if (!font) return;
    // The set texts go to the font directly with their position, so they need no text object, and
    // they are not squeezed as the names are.
    for (int side = 0; side < 2; ++side)
        font->DrawText(setTexts[side], setTextX, 480.0f - y - kSetTextBaselines[side], kSetTextFontSize, 250, 250, 250,
                       alpha, kAlignLeft);
}
