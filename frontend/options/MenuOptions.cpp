/*
 * Builds a slanted column of buttons from a language section and turns a click into the next
 * screen. Init creates the buttons that Update, Tick and Draw then work on, while the column
 * object tracks the focus and reports which index was chosen. Two destinations come from the
 * screen registry and may be absent, so their buttons can be disabled and their clicks can yield
 * no screen.
 */
#include "frontend/options/MenuOptions.h"

#include "frontend/options/ControlsInit.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/options/MenuStateCalls.h"
#include "graphics/ui/Button.h"
#include "shell/ini/IniFile.h"

#include <cstdio>

namespace {

constexpr int kLargeSkin = 0;
// Button i spans (51 + 14i, 102 + 48i) to (226 + 14i, 131 + 48i): a column slanting right.
constexpr float kFirstX0 = 51.0f, kFirstX1 = 226.0f, kSlant = 14.0f;
// The last button, i = 6, spans x 135 to 310 and y 390 to 419.
constexpr float kFirstY0 = 102.0f, kFirstY1 = 131.0f, kPitch = 48.0f;

// Indexed by OptionsButton, so the order here must follow that enum.
const char* const kLabelKeys[kOptionsButtonCount] = {"GRAPHIC", "SOUND", "GAME", "AUTO", "NET", "CONTROLS", "EDITOR"};

}  // namespace

MenuOptions::MenuOptions()
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
}

// Release nulls each pointer it deletes, so running both frees nothing twice.
MenuOptions::~MenuOptions()
{
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}

// Overwrites the button pointers, so a repeated Init needs a Release before it.
void MenuOptions::Init(Font* font, IniFile* texts)
{
    char label[kButtonTextSize];
    for (int i = 0; i < kOptionsButtonCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(kLargeSkin);
        button->SetFont(font);
        button->Layout(kFirstX0 + kSlant * i, kFirstY0 + kPitch * i, kFirstX1 + kSlant * i, kFirstY1 + kPitch * i);
        // The buffer is reused for each button; the fallback keeps a failed lookup from showing
        // stale text.
        if (!texts || !texts->GetString("OPTIONS", kLabelKeys[i], label, sizeof label, "ERROR"))
            std::snprintf(label, sizeof label, "ERROR");
        button->SetText(label);
        button->Unfocus();
        buttons[i] = button;
    }
    // Screens that other parts of the game build are offered once they are there.
    if (!OptionsTargetAvailable(OptionsTarget::NetOptions)) buttons[kOptionsNet]->Disable();
    if (!OptionsTargetAvailable(OptionsTarget::Editor)) buttons[kOptionsEditor]->Disable();
    LoadTitle(texts, "OPTIONS", "TITLE");
    column.FocusOn(buttons, kOptionsButtonCount, kOptionsGraphic);
    column.repeatTimer = 0.0f;
    LoadHelpLines(texts, "OPTIONS");
}

MenuUpdateResult MenuOptions::Update(float dt, const MenuInput& input, SoundSource* click)
{
    const int clicked = column.Update(dt, input, buttons, kOptionsButtonCount, click);
    switch (clicked) {
    case kOptionsGraphic:
    case kOptionsSound:
    case kOptionsGame:
    // These four button numbers equal the OptionScreenId values, so the index picks the table
    // directly: kOptionsGame passes 2, which is GAMEOPT. Reordering either enum breaks this.
    case kOptionsAuto: return new MenuOptionsScreen(static_cast<uint8_t>(clicked));
    case kOptionsNet:
        // A null result means no screen was made; control then goes on to the Back check.
        if (MenuBase* next = CreateOptionsTarget(OptionsTarget::NetOptions)) return next;
        break;
    case kOptionsControls: return new ControlsInit;
    case kOptionsEditor:
        if (MenuBase* next = CreateOptionsTarget(OptionsTarget::Editor)) return next;
        break;
    default: break;
    }
    // Reached only when no click produced a screen, so a click wins over Back in the same frame.
    if (input.back)
        if (MenuBase* next = CreateMainMenu()) return next;
    return MenuUpdateResult::Stay();
}

void MenuOptions::Tick(float dt)
{
    // The slots are null before Init and after Release.
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void MenuOptions::Draw(uint8_t alpha, Font* /*font*/)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void MenuOptions::Release()
{
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
