#include "competition/screens/brackets/DirectEliminationMenu.h"

#include <cstring>

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/screens/CompetitionLayout.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"

namespace {

const BarRect kNext = {533, 416, 605, 437};
const BarRect kExit = {441, 416, 513, 437};
constexpr float kRowCap = 0.0875f * 320.0f;  // 28 px
constexpr float kNameLeft = 5.0f;
constexpr float kNameBaseline = 16.0f;
constexpr float kNameSize = 13.0f;
constexpr float kNameWidth = 81.0f;
constexpr float kSeriesBoxLeft = 87.0f;
constexpr float kSeriesBoxStep = 13.0f;
constexpr float kSeriesBoxSize = 12.0f;
constexpr float kSeriesBoxAbove = 14.0f;

MenuBase* NewBracket() { return new DirectEliminationMenu; }

}  // namespace

DirectEliminationMenu::DirectEliminationMenu() = default;

DirectEliminationMenu::~DirectEliminationMenu() { Release(); }

void DirectEliminationMenu::Init(Font* font, IniFile* texts)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    CompetitionManager* manager = g_CompetitionManager;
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
    frame = new FrameBox;
    frame->SetTexture("frame2");
    frame->Layout(14, 64, 619, 470, 50);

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
        firstRow += column.rows;
        if (day < 0) continue;
        Day* round = manager ? manager->GetDay(static_cast<uint8_t>(day)) : nullptr;
        for (int i = 0; i < column.rows; ++i) {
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
    FillThreeSliceStrip(row.background, VirtualToDeviceX(x), layout::kBracketRowWidth / 320.0f, kRowCap / 320.0f,
                        VirtualToDeviceY(y), VirtualToDeviceY(y + layout::kBracketRowHeight));
    delete row.scoreButton;
    row.scoreButton = new Button;
    row.scoreButton->LoadSkin(2);
    row.scoreButton->Layout(x + layout::kBracketScoreLeft, y, x + layout::kBracketScoreRight,
                            y + layout::kBracketRowHeight);
    row.scoreButton->Unfocus();
    row.scoreButton->SetFont(font);
    FormatSetText(match && team != kNoTeam ? match : nullptr, side, row.scoreText);
    row.scoreButton->SetText(row.scoreText);
    std::strncpy(row.name, CompetitionTeamName(team), sizeof row.name - 1);
    row.name[sizeof row.name - 1] = 0;
    TextObject& object = row.nameObject;
    object.text = row.name;
    object.x = x + kNameLeft;
    object.y = 480.0f - y - kNameBaseline;
    object.size = kNameSize;
    object.colour = Rgba{250, 250, 250, 255};
    object.align = kAlignLeft;
    object.outline = 0;
    SqueezeToWidth(object, font, kNameWidth);
    for (int box = 0; box < kBracketSeriesBoxes; ++box) {
        const float left = x + kSeriesBoxLeft + kSeriesBoxStep * box;
        MakeScreenQuad(row.setBoxes[box], left, y - kSeriesBoxAbove, left + kSeriesBoxSize,
                       y - kSeriesBoxAbove + kSeriesBoxSize, false);
        row.setMarks[box] = row.setBoxes[box];
    }
    row.seriesWins = seriesWins;
}

void DirectEliminationMenu::DrawRow(BracketRow& row, uint8_t alpha, Font* font)
{
    BindTexture(rowTexture);
    DrawThreeSliceStrip(row.background);
    if (row.scoreButton) row.scoreButton->Draw(alpha, false);
    row.nameObject.colour.a = alpha;
    if (font) font->Queue(&row.nameObject);
    if (!series) return;
    // The first round's series are best of three: two boxes.
    BindTexture(boxTexture);
    for (int box = 0; box < kBracketSeriesBoxes; ++box)
        if (box < 2 || row.nameObject.x > 100.0f) DrawScreenQuad(row.setBoxes[box]);
    BindTexture(markTexture);
    for (int box = 0; box < kBracketSeriesBoxes; ++box)
        if (row.seriesWins > box) DrawScreenQuad(row.setMarks[box]);
}

MenuUpdateResult DirectEliminationMenu::Update(float, const MenuInput& input, SoundSource*)
{
    switch (UpdatePairBar(input, true)) {
    case BarClick::kExit: return Leave();
    case BarClick::kNext: return BracketStep(NewBracket);
    default: break;
    }
    return MenuUpdateResult::Stay();
}

void DirectEliminationMenu::Tick(float dt) { TickButtons(dt); }

void DirectEliminationMenu::Draw(uint8_t alpha, Font* font)
{
    if (frame) frame->Draw(alpha);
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
    for (BracketRow& row : rows) {
        delete row.scoreButton;
        row.scoreButton = nullptr;
    }
    for (Texture** texture : {&firstConnector, &secondConnector, &rowTexture, &boxTexture, &markTexture}) {
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
    delete frame;
    frame = nullptr;
    ReleaseButtons();
}
