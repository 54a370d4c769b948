// The loading screen between the set-up menus and play: the two teams' logos and
// names, the venue's photo and name, the joypad and keyboard with their control
// texts, and the "LOADING" title whose letters turn red as the progress grows. As a
// front-end screen its first Update asks for the match (3) or the drill (4); the play
// state then builds a second one as its loading overlay and feeds it the progress.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/TextObject.h"

class FrameBox;
class Texture;
class TitleAnim;

constexpr int kLoadingTitleSize = 28;
constexpr int kLoadingKeyTextSize = 38;
constexpr int kLoadingTeamTitleSize = 50;
constexpr int kLoadingKeyCount = 5;     // AKEY, BKEY, CKEY, LKEY, DKEY
constexpr int kLoadingLetterCount = 4;  // keyboard 1's buttons 0, 1, 2 and 5
constexpr int kLoadingPanelCount = 4;
constexpr double kLoadingRedrawSeconds = 0.2;

// Where the pictures lie (virtual pixels, y down) and where keyboard 1's key letters
// are written (font units, y up): the data set draws the pictures to fit them.
struct LoadingRect {
    float x0, y0, x1, y1;
};
constexpr LoadingRect kLoadingPadQuad{40, 236, 304, 500};
constexpr LoadingRect kLoadingKeyboardQuad{334, 236, 598, 500};
constexpr float kLoadingLetterPositions[kLoadingLetterCount][2] = {{415, 102}, {443, 102}, {471, 102}, {430, 130}};
constexpr float kLoadingControlTextSize = 13.0f;
// The widest a control text line may be to stay beside its picture.
constexpr float kLoadingControlTextWidth = 120.0f;

class GameLoading : public MenuBase {
public:
    GameLoading();  // live 0, ownMusic 0, backdrop 255; g_ResumeMenu = loading
    ~GameLoading() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    // Asks for the match (3), or the drill (4) when one is chosen; always stays.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    // With dt 0 (the loading overlay): animates and sets redraw at most every 0.2 s of real time.
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Progress
    // With add, progress += value, else progress = value; clamped to 0..1.
    void SetProgress(float value, bool add);
    float GetProgress() const { return progress; }
    bool NeedsRedraw() const { return redraw != 0; }

    // State
    Texture* background = nullptr;
    TitleAnim* titleAnims = nullptr;
    int titleAnimCount = 0;
    char titleText[kLoadingTitleSize] = {};
    TextObject teamLines[4];  // team A line 1, line 2, team B line 1, line 2
    TextObject venueCaption;
    char venueName[20] = {};
    Texture* logos[2] = {};
    Texture* photo = nullptr;
    FrameBox* panels[kLoadingPanelCount] = {};
    Texture* padPicture = nullptr;
    Texture* keyboardPicture = nullptr;
    ScreenQuad padQuad;
    ScreenQuad keyboardQuad;
    char keyTexts[kLoadingKeyCount][2][kLoadingKeyTextSize] = {};
    char keyLetters[kLoadingLetterCount][2] = {};
    char teamTitles[2][2][kLoadingTeamTitleSize] = {};
    float progress = 0.0f;
    uint64_t lastRedraw = 0;
    uint64_t now = 0;
    uint64_t frequency = 1;
    uint8_t redraw = 0;
};

// Cuts text in place at the blank nearest its middle; the rest goes into second
// (at most secondSize - 1 characters). Without a blank the text stays one line.
void SplitInTwoLines(char* text, char* second, int secondSize);

// The play state's loading overlay while it loads, else null.
extern GameLoading* g_LoadingOverlay;

// Between loading steps: ticks the overlay and, when it asks, draws it in a frame of
// its own on g_CurrentCamera (which presents it). Nothing without an overlay.
void DrawLoadingOverlay();
