/*
 * Shows two buttons and replaces itself with the chosen option screen or with the pause menu.
 * Before building them, Init installs a link of two plain functions, through which the option
 * screens can apply the sound settings to the running play and create this menu again. Coming back
 * therefore makes a new object, with the focus on graphics.
 */
#include "states/overlays/OptionsInGame.h"

#include "frontend/options/InPlayOptionsLink.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/options/OptionScreens.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/MenuInput.h"
#include "shell/ini/IniFile.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/PauseSource.h"

#include <cstdio>

namespace {

constexpr int kSmallSkin = 2;
constexpr int kAxisThreshold = 128;
// Button i spans (197, 47.5 + 120 (i + 1)) to (443, 72.5 + 120 (i + 1)).
constexpr float kPitch = 120.0f;
// The first button spans y 167.5 to 192.5 and the second 287.5 to 312.5.
constexpr float kX0 = 197.0f, kX1 = 443.0f, kY0 = 47.5f, kY1 = 72.5f;

const char* const kLabelKeys[kInPlayOptionCount] = {"GRAPHIC", "SOUND"};
// Kept in the order of kLabelKeys, because the focus index picks both the label and the screen.
const uint8_t kScreens[kInPlayOptionCount] = {kOptionScreenGraphics, kOptionScreenSound};

void ApplyPlaySound() { GetPauseSource().ApplySoundOptions(); }
MenuBase* NewOptionsInGame() { return new OptionsInGame; }

}  // namespace

OptionsInGame::OptionsInGame()
{
    live = 0;
    ownMusic = 1;
    backdrop = 1;
}

OptionsInGame::~OptionsInGame() { Release(); }

void OptionsInGame::Init(Font* font, IniFile* texts)
{
    InPlayOptionsLink link;
    link.applySound = ApplyPlaySound;
    link.createReturnScreen = NewOptionsInGame;
    SetInPlayOptionsLink(link);

    char label[kButtonTextSize];
    for (int i = 0; i < kInPlayOptionCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(kSmallSkin);
        button->SetFont(font);
        button->Layout(kX0, kY0 + kPitch * (i + 1), kX1, kY1 + kPitch * (i + 1));
        if (!texts || !texts->GetString("OPTIONS", kLabelKeys[i], label, sizeof label, "ERROR"))
            std::snprintf(label, sizeof label, "ERROR");
        button->SetText(label);
        button->Unfocus();
        buttons[i] = button;
    }
    LoadTitle(texts, "OPTIONS", "TITLE");
    LoadHelpLines(texts, "OPTIONS");
    focus = 0;
    buttons[0]->Focus();
}

MenuUpdateResult OptionsInGame::Update(float /*dt*/, const MenuInput& input, SoundSource* /*click*/)
{
    if (!buttons[0]) return MenuUpdateResult::Stay();
    // No repeat timer is needed: with two buttons, a held direction only sets the same focus
    // again.
    if (input.y > kAxisThreshold) {
        buttons[0]->Unfocus();
        buttons[1]->Focus();
        focus = 1;
    } else if (input.y < -kAxisThreshold) {
        buttons[1]->Unfocus();
        buttons[0]->Focus();
        focus = 0;
    }
    // Back is tested before the button, so it wins when both arrive in one frame.
    if (input.back) return new MainInGame;
    if (buttons[focus]->HandleInput(input)) return new MenuOptionsScreen(kScreens[focus]);
    return MenuUpdateResult::Stay();
}

void OptionsInGame::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void OptionsInGame::Draw(uint8_t alpha, Font* /*font*/)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void OptionsInGame::Release()
{
    // Nulling each pointer lets the destructor call Release again after an explicit one.
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
