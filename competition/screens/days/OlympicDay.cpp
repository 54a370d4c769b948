/*
 * Shows the current pool day of an Olympic tournament as two columns of three match rows, each
 * under a pool heading. It follows the same course as the championship's day screen and shares its
 * row count, title and texture helpers, but has a narrower row layout and its own screens to hand
 * to UpdateDayScreen. Init fills everything from the manager's current day, and Draw only updates
 * the headings' alpha before queueing them.
 */
#include "competition/screens/days/OlympicDay.h"

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/screens/standings/OlympicWallOfFame.h"
#include "graphics/text/Font.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"

namespace {

const MatchRowLayout kPoolRow = {240.0f, 61.0f, 95.0f, 140.0f, false};  // 240 px = 0.75 device units
const BarRect kNext = {468, 435, 540, 458};
const BarRect kExit = {100, 435, 172, 458};
const BarRect kWall = {192, 435, 448, 458};
const char* const kPoolKeys[2] = {"POOLA", "POOLB"};
constexpr float kHeadingX[2] = {160.0f, 480.0f};
constexpr float kHeadingY = 320.0f;
constexpr float kHeadingSize = 22.0f;

MenuBase* NewOlympicDay() { return new OlympicDay; }
MenuBase* NewOlympicWallOfFame() { return new OlympicWallOfFame; }

}  // namespace

OlympicDay::OlympicDay() = default;

OlympicDay::~OlympicDay() { Release(); }

void OlympicDay::Init(Font* font, IniFile* texts)
{
    frame = NewChartFrame(17, 67, 616, 466);
    GetDayTextures(textures);
    Day* day = g_CompetitionManager ? g_CompetitionManager->GetCurrentDay() : nullptr;
    // Matches 0 to 2 fill the left column and 3 to 5 the right, so the day must list pool A's
    // matches first. Match 4 lands at x 337, y 260.
    for (int i = 0; i < kDayRowCount; ++i)
        rows[i].Build(kPoolRow, 37.0f + 300.0f * (i / 3), 200.0f + 60.0f * (i % 3),
                      day ? day->GetMatch(static_cast<uint8_t>(i)) : nullptr, font);
    for (char* line : helpLines) line[0] = 0;
    FormatDayTitle(texts, g_CompetitionManager ? g_CompetitionManager->GetDayNumber() : 0, title);
    for (int pool = 0; pool < 2; ++pool) {
        if (texts) texts->GetString("COMPETITION", kPoolKeys[pool], headingTexts[pool], kPoolHeadingSize, "ERROR");
        TextObject& heading = headings[pool];
        // The heading points into headingTexts and does not copy it, so both are members that live
        // as long as the screen.
        heading.text = headingTexts[pool];
        heading.x = kHeadingX[pool];
        // Measured from the bottom of the screen: 320 is 160 pixels from the top, above the first
        // rows at 200.
        heading.y = kHeadingY;
        heading.size = kHeadingSize;
        heading.spacing = 0.0f;
        heading.colour = Rgba{250, 250, 250, 255};
        heading.align = kAlignCentre;
        heading.outline = 0;
    }
    BuildButtons(font, texts, kNext, kExit, &kWall);
}

MenuUpdateResult OlympicDay::Update(float, const MenuInput& input, SoundSource*)
{
    return UpdateDayScreen(input, NewOlympicDay, NewOlympicWallOfFame);
}

void OlympicDay::Tick(float dt) { TickButtons(dt); }

void OlympicDay::Draw(uint8_t alpha, Font* font)
{
    for (TextObject& heading : headings) {
        heading.colour.a = alpha;
        if (font) font->Queue(&heading);
    }
    if (frame) frame->Draw(alpha);
    for (MatchRow& row : rows) row.Draw(alpha, font, textures);
    DrawButtons(alpha);
}

// Safe to repeat, as the destructor does: each step leaves null pointers behind for the textures
// and the frame.
void OlympicDay::Release()
{
    ReleaseDayTextures(textures);
    ReleaseButtons();
    delete frame;
    frame = nullptr;
}
