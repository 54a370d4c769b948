// The sections and keys of the UI text table that the menu state and the set-up
// screens (logos to the controller assignment, and the training choice) read, with
// the room each text has on screen, so that the data set and the screens agree.
#pragma once
#include <vector>

// One text the screens show, and where: a button label fits the button's width at
// the button's text size, a title the title band, a help line its quarter of the row.
enum class TextBox {
    Title,        // the animated title, size 38, leaves up to the screen's middle
    LargeButton,  // a large button's label
    SmallButton,  // a message-box button's label
    BoxLine,      // a message-box line, size 20 inside the panel
    CentreLabel,  // the team choice's label between the logos, size 40
    HelpGlyph,    // "HELPn1": a glyph letter or "none"
    HelpText,     // "HELPn2": a help line's text
};

struct MenuTextKey {
    const char* section;
    const char* key;
    TextBox box;
};

// Every key of the screens of the road to a match.
const std::vector<MenuTextKey>& MenuTextKeys();

// Sections
constexpr const char* kMainMenuSection = "MAIN_MENU";
constexpr const char* kGameModesSection = "GAME_MODES";
constexpr const char* kSelectNetSection = "SELECTNET";
constexpr const char* kSelectTeamSection = "SELECT_TEAM";
constexpr const char* kSelectPlaceSection = "SELECT_PLACE";
constexpr const char* kSelectControllersSection = "SELECT_CONTROLLERS";
constexpr const char* kSelectTrainingSection = "SELECT_TRAINING";
