/*
 * Builds the main menu's buttons from the texts and turns a click on one of them into the next
 * screen. The button index ties the parts together: it picks the label key, the place in the
 * column, the availability test and the screen to create. Init must run before Update, and Release
 * may run more than once.
 */
#include "frontend/screens/MainMenu.h"

#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/ui/Button.h"
#include "shell/ini/IniFile.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"

#include <cstdio>

namespace {

// The order must match MainMenuButton, because Init uses one index for the key, the availability
// test and the stored button.
const char* const kButtonKeys[kMainMenuButtonCount] = {"EXIBITION", "GAMEMODES", "TRAINING", "ONLINE",
                                                       "OPTIONS",   "CREDITS",   "QUITGAME"};

}  // namespace

MainMenu::MainMenu()
{
    live = 1;
    ownMusic = 0;
    backdrop = 3;
    // The three match set-up screens store their own stage here when constructed; the main menu
    // clears it.
    g_ResumeMenu = kNetMenuNone;
}

MainMenu::~MainMenu() { Release(); }

bool MainMenu::ButtonAvailable(int index)
{
    switch (index) {
    case kMainGameModes: return IsScreenRegistered(ScreenId::CompetitionChoice);
    case kMainOnline: return IsScreenRegistered(ScreenId::OnlineLobby);
    case kMainCredits: return IsScreenRegistered(ScreenId::Credits);
    // The remaining buttons lead to screens built directly in ButtonResult, or quit, so only the
    // range is tested.
    default: return index >= 0 && index < kMainMenuButtonCount;
    }
}

MenuUpdateResult MainMenu::ButtonResult(int index)
{
    switch (index) {
    case kMainExhibition: return new SelectTeam;
    case kMainGameModes: return CreateRegisteredScreen(ScreenId::CompetitionChoice);
    case kMainTraining: return new SelectTraining;
    case kMainOnline: return CreateRegisteredScreen(ScreenId::OnlineLobby);
    case kMainCredits: return CreateRegisteredScreen(ScreenId::Credits);
    case kMainOptions: return new MenuOptions;
    case kMainQuit: return MenuUpdateResult::Leave();
    default: return MenuUpdateResult::Stay();
    }
}

void MainMenu::Init(Font* font, IniFile* texts)
{
    LoadTitle(texts, kMainMenuSection, "TITLE");
    for (int i = 0; i < kMainMenuButtonCount; ++i) {
        Button* button = new Button;
        button->skin = button->LoadSkin(0);
        // Steps of 14 across and 48 down make the slant: button 0 spans x 51 to 226 and y 102 to
        // 131, button 6 spans x 135 to 310 and y 390 to 419.
        button->Layout(51.0f + 14 * i, 102.0f + 48 * i, 226.0f + 14 * i, 131.0f + 48 * i);
        button->SetFont(font);
        button->Unfocus();
        char label[kButtonTextSize];
        if (!texts || !texts->GetString(kMainMenuSection, kButtonKeys[i], label, sizeof label, "ERROR"))
            std::snprintf(label, sizeof label, "ERROR");
        button->SetText(label);
        if (!ButtonAvailable(i)) button->Disable();
        buttons[i] = button;
    }
    column = ButtonColumn();
    column.FocusOn(buttons, kMainMenuButtonCount, kMainExhibition);
    // The role is reset after the message, so a lost session is reported once and not on the next
    // visit.
    if (g_NetRole == kNetRoleLost) {
        if (GameStateMenu* menu = RunningMenuState()) menu->ShowMessageBox(kSelectNetSection, "LOSE1", "LOSE2", kBoxOk);
        g_NetRole = kNetRoleNone;
    }
    LoadHelpLines(texts, kMainMenuSection);
}

MenuUpdateResult MainMenu::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (input.back) {
        // Back runs down the column's own repeat timer. Leaving needs QUIT to hold the focus
        // already, so the first accepted back only moves the focus and restarts the timer.
        column.repeatTimer -= dt;
        if (column.repeatTimer <= 0.0f) {
            if (column.cursor == kMainQuit) return MenuUpdateResult::Leave();
            column.FocusOn(buttons, kMainMenuButtonCount, kMainQuit);
            column.repeatTimer = kButtonColumnRepeat;
        }
    }
    const int clicked = column.Update(dt, input, buttons, kMainMenuButtonCount, click, true);
    // A negative index means no click. Availability is tested again so that an unregistered screen
    // is never requested.
    if (clicked < 0 || !ButtonAvailable(clicked)) return MenuUpdateResult::Stay();
    return ButtonResult(clicked);
}

void MainMenu::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void MainMenu::Draw(uint8_t alpha, Font*)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void MainMenu::Release()
{
    // The loop takes references so that the null lands in the array; the destructor's second call
    // then deletes nothing.
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
