// What the six competition screens share: their button bar (NEXT, EXIT and, on the
// day screens, WALL), how the focus moves along it, and what the buttons do to the
// running competition. EXIT saves and leaves; the competition itself ends only when
// the screen is released after its fade, since it is drawn from the competition's
// data until then. NEXT advances a day or a bracket; every change is shown by a new
// screen of the same class, never by rebuilding this one.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Button;
class FrameBox;

// Which button of the bar was clicked this frame.
enum class BarClick : uint8_t { kNone, kExit, kWall, kNext };

// The day screens' focus: the three buttons from left to right.
enum BarFocus : uint8_t { kFocusExit = 0, kFocusWall = 1, kFocusNext = 2 };

// A button's rectangle in virtual pixels (y down).
struct BarRect {
    float x0, y0, x1, y1;
};

using ScreenMaker = MenuBase* (*)();

class CompetitionScreen : public MenuBase {
public:
    CompetitionScreen();  // live 0, ownMusic 0, backdrop 0, leaving 0

    // Set-up: the small-skin buttons labelled from "COMPETITION"; NEXT focused, EXIT
    // disabled while the trophy flag is set, WALL (when wall is given) unfocused.
    void BuildButtons(Font* font, IniFile* texts, const BarRect& next, const BarRect& exit, const BarRect* wall);

    // The frame around a day's or a bracket's chart: the "frame2" skin, corners of 50.
    static FrameBox* NewChartFrame(float x0, float y0, float x1, float y1);

    // Per frame
    // The day screens' row of three: one move a push of the stick, no sound; only the
    // focused button hears the input.
    BarClick UpdateDayBar(const MenuInput& input);
    // The two-button bar: a push towards the other button moves the focus with the
    // change sound (never onto a disabled EXIT); exitLeftOfNext gives the layout.
    BarClick UpdatePairBar(const MenuInput& input, bool exitLeftOfNext);
    void TickButtons(float dt);
    void DrawButtons(uint8_t alpha);

    // Actions
    // Saves the competition, marks the screen leaving and answers the main menu.
    MenuUpdateResult Leave();
    // Plays the day on: the controller screen for a human match, the same day again
    // while it lasts, the standings once the competition moved to another day.
    MenuUpdateResult DayStep(ScreenMaker sameScreen, ScreenMaker standings);
    // A day screen's buttons: EXIT leaves, WALL opens the standings, NEXT plays the day on.
    MenuUpdateResult UpdateDayScreen(const MenuInput& input, ScreenMaker sameScreen, ScreenMaker standings);
    // Plays the bracket on: the controller screen for a human match, the credits (save
    // removed) once the competition is over, otherwise the refreshed bracket.
    MenuUpdateResult BracketStep(ScreenMaker sameScreen);
    // A bracket screen's pair of buttons (see UpdatePairBar): EXIT leaves, NEXT plays
    // the bracket on.
    MenuUpdateResult UpdateBracketScreen(const MenuInput& input, bool exitLeftOfNext, ScreenMaker sameScreen);

    // Release: deletes the buttons, and ends the competition when leaving.
    void ReleaseButtons();

    // State
    Button* nextButton = nullptr;
    Button* exitButton = nullptr;
    Button* wallButton = nullptr;  // day screens only
    uint8_t focus = kFocusNext;    // day screens only
    int16_t lastX = 0;             // day screens only: the stick's x at the last Update
    uint8_t leaving = 0;
};

// The competition's current screen, as the menu state opens it after a match.
MenuBase* CurrentCompetitionScreen();
