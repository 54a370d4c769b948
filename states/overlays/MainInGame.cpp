/*
 * Runs the pause menu: Init builds the buttons and picks the first focus, then Update refreshes
 * which buttons can be used, moves the focus and turns a press into the next screen. The state of
 * play is read again in every Update, so a change in the script or the replay shows while the menu
 * is open. One repeat timer paces both a held direction and the back button. Update does nothing
 * until Init has created the buttons.
 */
#include "states/overlays/MainInGame.h"

#include "graphics/ui/Button.h"
#include "graphics/ui/MenuInput.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "platform/AudioBuffer.h"
#include "shell/ini/IniFile.h"
#include "shell/session/NetRole.h"
#include "shell/sound/SoundDevice.h"
#include "states/overlays/OptionsInGame.h"
#include "states/overlays/PauseSource.h"
#include "states/overlays/SelectCamera.h"
#include "states/overlays/ShowStatics.h"

#include <cstdio>

namespace {

constexpr int kSmallSkin = 2;
constexpr int kAxisThreshold = 128;
constexpr float kRepeatSeconds = 0.21f;
// Button i spans (197, 47.5 + d (i + 1)) to (443, 72.5 + d (i + 1)), d = 360 / 7.
constexpr float kPitch = 360.0f / 7.0f;
constexpr float kX0 = 197.0f, kX1 = 443.0f, kY0 = 47.5f, kY1 = 72.5f;

const char* const kLabelKeys[kPauseButtonCount] = {"BACK", "SCOUT", "CAMERA", "OPTIONS", "REPLAY", "EXIT"};

// Leaving the match ends the network game this machine takes part in.
MenuUpdateResult LeaveMatch()
{
    if (g_NetRole == kNetRoleClient)
        g_NetClient.Close();
    else if (g_NetRole == kNetRoleHost)
        g_NetServer.Close();
    return MenuUpdateResult::Leave();
}

// When the source has no screen to give, the menu stays open instead of moving to a null screen.
MenuUpdateResult Next(MenuBase* screen) { return screen ? MenuUpdateResult(screen) : MenuUpdateResult::Stay(); }

}  // namespace

MainInGame::MainInGame()
{
    live = 0;
    ownMusic = 1;
    backdrop = 1;
}

MainInGame::~MainInGame() { Release(); }

void MainInGame::Init(Font* font, IniFile* texts)
{
    PauseSource& play = GetPauseSource();
    char label[kButtonTextSize];
    for (int i = 0; i < kPauseButtonCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(kSmallSkin);
        button->SetFont(font);
        button->Layout(kX0, kY0 + kPitch * (i + 1), kX1, kY1 + kPitch * (i + 1));
        const char* key = (i == kPauseScout && play.IsTraining()) ? "RESTART" : kLabelKeys[i];
        if (!texts || !texts->GetString("MAIN_INGAME", key, label, sizeof label, "ERROR"))
            std::snprintf(label, sizeof label, "ERROR");
        button->SetText(label);
        button->Unfocus();
        buttons[i] = button;
    }
    LoadTitle(texts, "MAIN_INGAME", "TITLE");
    LoadHelpLines(texts, "MAIN_INGAME");

    if (play.IsTraining() || !play.ReplayAvailable()) buttons[kPauseReplay]->Disable();
    if (play.ScriptRunning()) buttons[kPauseCamera]->Disable();
    repeatTime = 0.0f;
    // After the end there is no play to go back to, so the focus starts on SCOUT, and BACK and
    // CAMERA are disabled.
    if (play.IsEnded()) {
        focus = kPauseScout;
        buttons[kPauseBack]->Disable();
        buttons[kPauseCamera]->Disable();
    } else {
        focus = kPauseBack;
    }
    buttons[focus]->Focus();
}

bool MainInGame::Enabled(int index) const { return buttons[index] && buttons[index]->IsEnabled(); }

MenuUpdateResult MainInGame::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (!buttons[0]) return MenuUpdateResult::Stay();
    PauseSource& play = GetPauseSource();
    const bool ended = play.IsEnded();
    const uint8_t old = focus;

    // A script takes the camera; the replay needs recorded play.
    if (play.ScriptRunning()) {
        // OPTIONS is never disabled in this class, so it can always take over the focus.
        if (focus == kPauseCamera) focus = kPauseOptions;
        buttons[kPauseCamera]->Disable();
    } else if (!ended && !Enabled(kPauseCamera)) {
        // With no script running, a disabled camera button goes back to the unfocused state,
        // except after the end of play, where Init disabled it on purpose.
        buttons[kPauseCamera]->Unfocus();
    }
    if (play.IsTraining() || !play.ReplayAvailable()) {
        if (focus == kPauseReplay) focus = kPauseOptions;
        buttons[kPauseReplay]->Disable();
    } else if (!Enabled(kPauseReplay)) {
        buttons[kPauseReplay]->Unfocus();
    }

    if (input.y > kAxisThreshold) {
        // The timer rests at 0, so the first push acts at once and then sets 0.21 seconds. With a
        // dt of 0.02 a held stick moves again on the eleventh frame after that.
        repeatTime -= dt;
        if (repeatTime <= 0.0f) {
            if (focus != kPauseExit) {
                // Disabled buttons are stepped over: in a match without a replay, down from
                // OPTIONS (3) passes REPLAY (4) and lands on EXIT (5).
                do ++focus;
                while (focus < kPauseExit && !Enabled(focus));
                if (focus == kPauseExit && !Enabled(kPauseExit)) focus = old;
            }
            repeatTime = kRepeatSeconds;
        }
    } else if (input.y < -kAxisThreshold) {
        repeatTime -= dt;
        if (repeatTime <= 0.0f) {
            if (focus != kPauseBack) {
                do --focus;
                while (focus > kPauseBack && !Enabled(focus));
                if (focus == kPauseBack && !Enabled(kPauseBack)) focus = old;
            }
            repeatTime = kRepeatSeconds;
        }
    }

    if (input.back) {
        repeatTime -= dt;
        if (repeatTime <= 0.0f) {
            // Back works in two steps: it first moves the focus to the button that leaves the
            // menu, EXIT after the end and BACK otherwise, and acts only when the focus is already
            // there. Holding it does both, 0.21 seconds apart.
            if (ended) {
                if (focus == kPauseExit) return LeaveMatch();
                focus = kPauseExit;
            } else {
                if (focus == kPauseBack) return Next(play.NewHud());
                focus = kPauseBack;
            }
            repeatTime = kRepeatSeconds;
        }
    } else if (input.y > -kAxisThreshold && input.y < kAxisThreshold) {
        repeatTime = 0.0f;
    }

    if (focus != old) {
        // A button that was just disabled keeps its look.
        if (Enabled(old)) buttons[old]->Unfocus();
        buttons[focus]->Focus();
        const bool playing = click && click->buffer && click->buffer->IsPlaying();
        if (!playing) g_SoundDevice.Play(click, 1, false);
    }

    // The button is asked after the focus has moved, so a confirm in the same frame acts on the
    // new choice.
    if (!buttons[focus]->HandleInput(input)) return MenuUpdateResult::Stay();
    switch (focus) {
    case kPauseBack: return Next(play.NewHud());
    case kPauseScout:
        if (play.IsTraining()) {
            play.RestartDrill();
            return Next(play.NewHud());
        }
        return new ShowStatics;
    case kPauseCamera: return new SelectCamera;
    case kPauseOptions: return new OptionsInGame;
    case kPauseReplay: return Next(play.NewReplayViewer());
    case kPauseExit: return LeaveMatch();
    default: return MenuUpdateResult::Stay();
    }
}

void MainInGame::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void MainInGame::Draw(uint8_t alpha, Font* /*font*/)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void MainInGame::Release()
{
    // Release also runs from the destructor; the null pointers keep a second call from deleting
    // twice and tell Update that there are no buttons.
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
