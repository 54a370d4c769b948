/*
 * Lets the player pick the match camera from a column of buttons while play is paused. Init builds
 * the labels and buttons and focuses the mode in use; Update moves the focus, applies a confirmed
 * choice through the pause source and decides when to go back to the pause menu. The button index
 * doubles as the camera mode throughout, so the order of the labels must follow the mode values.
 * One timer, repeatTime, paces both the focus steps and the back button.
 */
#include "states/overlays/SelectCamera.h"

#include "graphics/camera/Camera.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/MenuInput.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/PauseSource.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kSmallSkin = 2;
constexpr int kAxisThreshold = 128;
constexpr float kRepeatSeconds = 0.21f;
// Button i spans (197, 47.5 + 72 (i + 1)) to (443, 72.5 + 72 (i + 1)).
constexpr float kPitch = 72.0f;
constexpr float kX0 = 197.0f, kX1 = 443.0f, kY0 = 47.5f, kY1 = 72.5f;

void ReadText(IniFile* texts, const char* key, char* out, int size)
{
    if (!texts || !texts->GetString("SELECTCAMERA", key, out, size, "ERROR"))
        std::snprintf(out, static_cast<size_t>(size), "ERROR");
}

// The team at the x > 0 end (sign +1) or at the x < 0 end, 0 or 1.
int TeamAtEnd(const PauseSource& play, int sign) { return play.TeamSideSign(0) == sign ? 0 : 1; }

}  // namespace

// Without a team name the number is used, so the text "Service" with number 2 gives "Service 2". A
// failed format leaves an empty label.
void ServiceViewLabel(char* out, int size, const char* serviceText, const char* teamName, int number)
{
    if (!out || size <= 0) return;
    // Cut to the field: the texts may run to 100 characters each.
    const int written = teamName ? std::snprintf(out, static_cast<size_t>(size), "%s %s", serviceText, teamName)
                                 : std::snprintf(out, static_cast<size_t>(size), "%s %d", serviceText, number);
    if (written < 0) out[0] = '\0';
}

// Checks the team, the category, the category's list and the index in that order, since each one
// is used to reach the next; a failure at any point gives null, which callers must handle.
const char* MatchTeamName(int team)
{
    const uint8_t category = g_MatchSetup.category;
    if (team < 0 || team > 1 || category > 1 || !g_TeamNames[category]) return nullptr;
    const uint8_t index = g_MatchSetup.teams[team];
    if (index >= g_TeamCounts[category]) return nullptr;
    return g_TeamNames[category][index];
}

SelectCamera::SelectCamera()
{
    live = 0;
    ownMusic = g_GameState && g_GameState->id != kStateMenu ? 1 : 0;
    backdrop = 1;
}

SelectCamera::~SelectCamera() { Release(); }

void SelectCamera::Init(Font* font, IniFile* texts)
{
    PauseSource& play = GetPauseSource();
    // Team names are used only when a real match with both teams is running; otherwise the two
    // service views are numbered 1 and 2.
    const bool match = play.IsRunning() && !play.IsTraining() && play.HasTeam(0) && play.HasTeam(1);
    char service[kButtonTextSize];
    ReadText(texts, "SERVICE", service, sizeof service);
    char labels[kCameraChoiceCount][kButtonTextSize];
    for (int end = 0; end < 2; ++end) {
        const char* team = match ? MatchTeamName(TeamAtEnd(play, end == 0 ? 1 : -1)) : nullptr;
        char name[kListNameSize + 1] = {};
        if (team) std::snprintf(name, sizeof name, "%s", team);
        ServiceViewLabel(labels[end], kButtonTextSize, service, team ? name : nullptr, end + 1);
    }
    ReadText(texts, "SIDE", labels[kCameraSide], kButtonTextSize);
    ReadText(texts, "DINAMIC", labels[kCameraDynamic], kButtonTextSize);

    for (int i = 0; i < kCameraChoiceCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(kSmallSkin);
        button->SetFont(font);
        button->Layout(kX0, kY0 + kPitch * (i + 1), kX1, kY1 + kPitch * (i + 1));
        button->SetText(labels[i]);
        button->Unfocus();
        buttons[i] = button;
    }
    LoadTitle(texts, "SELECTCAMERA", "TITLE");
    LoadHelpLines(texts, "SELECTCAMERA");

    int32_t mode = play.CameraMode();
    // While a script holds the camera its mode has no button, so the focus goes to the mode saved
    // for afterwards.
    if (mode == kCameraScripted) mode = play.SavedCameraMode();
    // The free view and anything unknown start on the first service view.
    focus = (mode >= kCameraService1 && mode <= kCameraDynamic) ? static_cast<uint8_t>(mode) : 0;
    buttons[focus]->Focus();
    repeatTime = 0.0f;
}

// repeatTime rests at 0, so the first frame of a push moves the focus at once and sets 0.21 s;
// holding on then steps again each time that runs out, on the fifth frame at 0.05 s a frame. The
// focus stops at both ends and does not wrap.
MenuUpdateResult SelectCamera::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (!buttons[0]) return MenuUpdateResult::Stay();
    PauseSource& play = GetPauseSource();
    const uint8_t old = focus;
    if (input.y > kAxisThreshold) {
        repeatTime -= dt;
        if (repeatTime <= 0.0f) {
            if (focus < kCameraChoiceCount - 1) ++focus;
            repeatTime = kRepeatSeconds;
        }
    } else if (input.y < -kAxisThreshold) {
        repeatTime -= dt;
        if (repeatTime <= 0.0f) {
            if (focus > 0) --focus;
            repeatTime = kRepeatSeconds;
        }
    }
    // Back uses the same timer: from rest it leaves at once, but just after a focus step it waits
    // out the remaining time. The timer is not cleared while back is held, and clears only once
    // the axis is inside the threshold.
    if (input.back) {
        repeatTime -= dt;
        if (repeatTime <= 0.0f) return new MainInGame;
    } else if (input.y > -kAxisThreshold && input.y < kAxisThreshold) {
        repeatTime = 0.0f;
    }
    // Runs only on a real change, so pushing against either end makes no click.
    if (focus != old) {
        buttons[old]->Unfocus();
        buttons[focus]->Focus();
        g_SoundDevice.Play(click, 1, false);
    }
    if (buttons[focus]->HandleInput(input)) {
        g_SoundDevice.Play(g_OkSound, 1, false);
        play.ChooseCameraMode(focus, dt);
    }
    // A cut-scene took the camera: the pause menu shows CAMERA disabled.
    if (play.ScriptRunning()) return new MainInGame;
    return MenuUpdateResult::Stay();
}

void SelectCamera::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void SelectCamera::Draw(uint8_t alpha, Font* /*font*/)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void SelectCamera::Release()
{
    // Taking each pointer by reference lets the slot itself be nulled, so the destructor can
    // release again and Update, Tick and Draw find nothing to use.
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
