// The hub of the front end: a slanted column of seven buttons leading to an
// exhibition match, the competitions, training, network play, the options and the
// credits, or ending the program. Back moves the focus to QUIT; back again quits.
// Buttons whose screen is not available are drawn disabled and skipped.
#pragma once
#include <cstdint>

#include "frontend/framework/ButtonColumn.h"
#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kMainMenuButtonCount = 7;

enum MainMenuButton : uint8_t {
    kMainExhibition = 0,
    kMainGameModes = 1,
    kMainTraining = 2,
    kMainOnline = 3,
    kMainOptions = 4,
    kMainCredits = 5,
    kMainQuit = 6,
};

class MainMenu : public MenuBase {
public:
    MainMenu();  // live 1, ownMusic 0, backdrop 3; no network stage
    ~MainMenu() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Whether the button's screen can be opened (its factory is installed).
    static bool ButtonAvailable(int index);
    // The new screen a click on the button opens (1 for QUIT), unopened.
    static MenuUpdateResult ButtonResult(int index);

    // State
    ButtonColumn column;  // the focused button and the repeat timer
    Button* buttons[kMainMenuButtonCount] = {};
};
