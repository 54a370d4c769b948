// The heads-up display of a match and of a training drill: the play state keeps it
// as its live overlay while play runs. In a match it shows each team's title,
// points, sets won and serve bar, the game message, the time-out caption and, while
// a serve is awaited, the server's record; in a drill the two counters and the
// message. It never leaves by itself.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/TextObject.h"

class FrameBox;
class Player;
class Referee;
class Team;
class Texture;

constexpr int kHudMessageCount = 13;  // 0 none, 1 to 12 the GAMEMESS texts
constexpr int kHudTextSize = 100;
constexpr int kHudPointsSize = 5;
constexpr int kHudTimeoutTextSize = 30;
constexpr int kHudMaxSetMarks = 3;

// What one Draw put on screen besides the queued texts (tests read it).
struct InterfaceDrawn {
    bool servingBar[2] = {};  // bar 0 left, 1 right
    bool timeoutPanel = false;
    bool statPanel = false;
    bool portrait = false;
    uint8_t statAlpha = 0;
    int screenSide = 0;  // s: the team shown on the left
};

class Interface : public MenuBase {
public:
    Interface();
    ~Interface() override;

    // MenuBase slots
    // Textures, quads, the teams and referee of a match, and every text.
    void Init(Font* font, IniFile* texts) override;
    // Always stays.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    // The message's wave and the stat panel's fade.
    void Tick(float dt) override;
    // Quads and frames drawn at once, texts queued on the font.
    void Draw(uint8_t alpha, Font* font) override;
    // Textures and both frame boxes.
    void Release() override;

    // Queries
    const InterfaceDrawn& LastDrawn() const { return drawn; }
    // The text shown for a HUD message number; null for 0 or a number out of range.
    const char* MessageText(int message) const;

    // State, in the order the HUD keeps it
    ScreenQuad serveBars[2];
    ScreenQuad cornerPanels[2];
    ScreenQuad portraitQuad;
    FrameBox* statPanel = nullptr;
    Texture* panelTexture = nullptr;  // "interface1"
    Texture* barTexture = nullptr;    // "interface2"
    char pointsText[2][kHudPointsSize] = {};
    int32_t lastPoints[2] = {-1, -1};
    TextObject timeoutCaption;
    FrameBox* timeoutPanel = nullptr;
    char showTimeoutText[kHudTimeoutTextSize] = {};
    char timeoutTeamText[kHudTimeoutTextSize] = {};
    Team* teams[2] = {};
    Referee* referee = nullptr;
    float statFade = -1.0f;
    int32_t servingSide = 0;
    Player* servingPlayer = nullptr;
    char serviceLabel[kHudTextSize] = {};
    char attackLabel[kHudTextSize] = {};
    char blockLabel[kHudTextSize] = {};
    TextObject messageText;
    char messages[kHudMessageCount][kHudTextSize] = {};

    // The texts drawn each frame: team titles, points, set marks, stat lines.
    TextObject titleTexts[2];
    TextObject pointTexts[2];
    TextObject setMarks[2][kHudMaxSetMarks];
    TextObject statLines[4];
    char statStrings[4][kHudTextSize] = {};
    char titleStrings[2][64] = {};

private:
    int ScreenSide() const;
    bool ServeAwaited() const;
    bool TimeoutCaptionShown() const;
    void DrawMatch(uint8_t alpha, Font* font, int side);
    void DrawStatPanel(uint8_t alpha, Font* font);
    void DrawTraining(uint8_t alpha, Font* font);

    InterfaceDrawn drawn;
};
