/*
 * Lets the player pick a controller on a slider and rebind its inputs in a list below. Update
 * works in three modes: choosingController drives the slider, otherwise the chosen device drives
 * the list, and capturing overrides both while a new input is awaited. A capture passes between
 * methods over several frames: Update blanks the row and sets capturing, Draw shows the prompt and
 * sets promptShown, and only then does UpdateCapture begin the remap and poll it. Release and the
 * destructor cancel a remap still under way and take the prompt out of the font's queue.
 */
#include "frontend/options/ControlsInit.h"

#include "frontend/options/MenuOptions.h"
#include "graphics/text/Font.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/MenuInput.h"
#include "graphics/ui/Slider.h"
#include "shell/GameState.h"
#include "shell/ini/IniFile.h"
#include "shell/input/Controllers.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr int kAxisThreshold = 128;
constexpr uint8_t kButtonDown = 0x80;
constexpr int kControllerSliderStyle = 0;  // the second skin
constexpr float kPromptSize = 30.0f;
constexpr int kFirstPadRow = kControlsDirectionRows;
constexpr int kVisibleRows = 6;
constexpr float kListCorner = 100.0f;
constexpr float kFrameCorner = 100.0f;

bool IsKeyboardSlot(int slot) { return slot >= 0 && slot < kKeyboardControllerCount; }

// The chosen controller alone drives the list.
MenuInput OwnInput(const ControllerState& controller)
{
    MenuInput own;
    MergeMenuInput(own, controller);
    // The merged axes are replaced by full steps, so the stick's strength does not matter: 129
    // becomes 1000, while 128 still counts as rest.
    own.x = static_cast<int16_t>(controller.x > kAxisThreshold ? 1000 : controller.x < -kAxisThreshold ? -1000 : 0);
    own.y = static_cast<int16_t>(controller.y > kAxisThreshold ? 1000 : controller.y < -kAxisThreshold ? -1000 : 0);
    return own;
}

bool OwnBackHeld(const ControllerState& controller)
{
    // Either button will do: the two states are joined and the pressed bit tested once.
    return ((controller.button[1] | controller.button[8]) & kButtonDown) != 0;
}

void PlayChange(SoundSource* click) { g_SoundDevice.Play(click, 1, false); }

}  // namespace

// The list shows the directions first, while the bindings number them from kBindingUp, after the
// others. Row 0 is therefore kBindingUp, and row kControlsDirectionRows is binding 0.
int BindingOfControlsRow(int row)
{
    return row < kControlsDirectionRows ? row + kBindingUp : row - kControlsDirectionRows;
}

// The inverse of BindingOfControlsRow. The two must change together, or names would appear beside
// rows that rebind something else.
int ControlsRowOfBinding(int binding)
{
    return binding < kBindingUp ? binding + kControlsDirectionRows : binding - kBindingUp;
}

ControlsInit::ControlsInit()
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
}

ControlsInit::~ControlsInit()
{
    // The queue is given the address of a member, so the prompt has to leave it before this object
    // goes.
    if (font) font->Unqueue(&prompt);
    if (captureBegun) CancelControllerRemap();
    delete promptFrame;
    delete controllerChoice;
    delete bindings;
}

// Slider values are controller slots, counted from 0; before Init and after Release the answer is
// 0.
int ControlsInit::ChosenSlot() const { return controllerChoice ? controllerChoice->GetValue() : 0; }

void ControlsInit::Init(Font* newFont, IniFile* texts)
{
    font = newFont;
    auto text = [texts](const char* key, char* out, int size) {
        if (!texts || !texts->GetString("CTRLOPT", key, out, size, "ERROR"))
            std::snprintf(out, static_cast<size_t>(size), "ERROR");
    };

    promptFrame = new FrameBox;
    promptFrame->SetTexture("Frame2");
    promptFrame->Layout(120, 140, 520, 340, kFrameCorner);

    // One value per controller in use: keyboards count from 1, game controllers from slot 2 as pad 1.
    const int count = g_ControllerCount > kLocalControllerCount ? kLocalControllerCount : g_ControllerCount;
    controllerChoice = new Slider;
    controllerChoice->Init(static_cast<uint8_t>(count), kControllerSliderStyle);
    controllerChoice->SetFont(font);
    controllerChoice->Layout(60, 77, 360, 104);
    char keyboardName[kSliderNameSize], padName[kSliderNameSize];
    text("KEYB", keyboardName, sizeof keyboardName);
    text("PAD", padName, sizeof padName);
    for (int slot = 0; slot < count; ++slot) {
        char name[kSliderNameSize + 8];
        const bool keyboard = g_ControllerKinds[slot] == kControllerKeyboard;
        std::snprintf(name, sizeof name, "%s %d", keyboard ? keyboardName : padName, keyboard ? slot + 1 : slot - 1);
        controllerChoice->SetValueName(slot, name);
    }
    controllerChoice->SetValue(0);
    controllerChoice->Focus();
    choosingController = true;

    inputDelay = 0.0f;

    bindings = new ListOptions;
    bindings->Init(kControlsRowCount, true);
    bindings->SetFont(font);
    bindings->Layout(60, 180, 360, 390, kListCorner, kVisibleRows);
    for (int row = 0; row < kControlsRowCount; ++row) {
        char key[8], label[kOptionLabelSize];
        // Two digits with a leading zero: row 3 reads its label from KEY03.
        std::snprintf(key, sizeof key, "KEY%02d", row);
        text(key, label, sizeof label);
        bindings->SetRowLabel(row, label);
    }
    // No row is marked while the slider has the focus; Update sets one on entering the list.
    bindings->SetFocusRow(-1);

    text("WAIT", promptText, sizeof promptText);
    prompt.text = promptText;
    prompt.x = 320;
    prompt.y = 255;
    prompt.size = kPromptSize;
    prompt.colour = Rgba{250, 250, 250, 255};
    prompt.align = kAlignCentre;
    prompt.spacing = 0;

    RefreshKeyNames(0);
    LoadTitle(texts, "CTRLOPT", "TITLE");
    LoadHelpLines(texts, "CTRLOPT");
}

void ControlsInit::RefreshKeyNames(int slot)
{
    if (!bindings) return;
    for (int binding = 0; binding < kControlsRowCount; ++binding) {
        // The preset text stays if the lookup writes no name, and then shows in capitals like the
        // rest.
        char name[kControllerInputNameSize] = "NotSet";
        GetControllerInputName(slot, binding, name, sizeof name);
        // The cast to unsigned char matters for letters outside ASCII, as toupper is undefined for
        // other negative values.
        for (char* c = name; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        if (Button* button = bindings->GetButton(ControlsRowOfBinding(binding))) button->SetText(name);
    }
    // A game controller's directions come from its axes and cannot be rebound.
    if (!IsKeyboardSlot(slot))
        for (int row = 0; row < kControlsDirectionRows; ++row)
            if (Button* button = bindings->GetButton(row)) button->SetText("");
}

// The flag must change together with the two focuses, because Update chooses by it who receives
// the input.
void ControlsInit::FocusSlider()
{
    bindings->Unfocus();
    controllerChoice->Focus();
    choosingController = true;
}

// The capture runs as a state of the screen: one look a frame, so the window lives on.
MenuUpdateResult ControlsInit::UpdateCapture()
{
    const int slot = ChosenSlot();
    if (!captureBegun) {
        // Waits until Draw has put the prompt up, so the player sees it before a key is taken.
        if (!promptShown) return MenuUpdateResult::Stay();
        const int row = bindings->GetFocusRow();
        // Without a focused row the first one is rebound, as -1 would give a binding that does not
        // exist.
        captureBegun = BeginControllerRemap(slot, BindingOfControlsRow(row < 0 ? 0 : row));
        // The remap was refused: the row was blanked when the capture started, so its name has to
        // be put back.
        if (!captureBegun) {
            capturing = false;
            RefreshKeyNames(slot);
            return MenuUpdateResult::Stay();
        }
    }
    if (PollControllerRemap() == RemapStep::Waiting) return MenuUpdateResult::Stay();
    capturing = false;
    captureBegun = false;
    promptShown = false;
    RefreshKeyNames(slot);
    g_SkipNextUpdate = true;
    // The key that was pressed must not act on the menu.
    inputDelay = kControlsInputDelay;
    return MenuUpdateResult::Stay();
}

MenuUpdateResult ControlsInit::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (!controllerChoice || !bindings) return MenuUpdateResult::Stay();
    // While a capture runs, no menu input is handled, so the key being bound cannot also move the
    // list or leave the screen.
    if (capturing) return UpdateCapture();

    inputDelay -= dt;
    // The test includes 0, so a delay of 0 lets input through on the first update with a positive
    // dt.
    if (inputDelay >= 0.0f) return MenuUpdateResult::Stay();

    const int slot = ChosenSlot();
    if (choosingController) {
        controllerChoice->HandleInput(dt, input, dynamic_cast<Sound*>(click));
        const int chosen = ChosenSlot();
        // The list always shows the chosen device, so its names are read again as soon as the
        // slider moves.
        if (chosen != slot) RefreshKeyNames(chosen);
        // Only down on the chosen device itself enters its list.
        if (chosen < kLocalControllerCount && g_Controllers[chosen].y > kAxisThreshold) {
            PlayChange(click);
            controllerChoice->Unfocus();
            // A game controller's direction rows are blank, so its list is entered at the first
            // row that can be rebound.
            bindings->SetFocusRow(IsKeyboardSlot(chosen) ? 0 : kFirstPadRow);
            bindings->Focus();
            choosingController = false;
            return MenuUpdateResult::Stay();
        }
        if (input.back) return new MenuOptions;
        return MenuUpdateResult::Stay();
    }

    // Guards the index into g_Controllers below.
    if (slot >= kLocalControllerCount) return MenuUpdateResult::Stay();
    const ControllerState& own = g_Controllers[slot];
    const int result = bindings->HandleInput(dt, OwnInput(own), dynamic_cast<Sound*>(click), true, false);
    if (result == kOptionsLeftUp) {
        PlayChange(click);
        FocusSlider();
        return MenuUpdateResult::Stay();
    }
    // Read after the list has handled the input, so this is the row the player has just moved to.
    const int row = bindings->GetFocusRow();
    // A keyboard's chat row cannot be rebound; a click on it starts no capture and falls through
    // to the checks below.
    if (result == kOptionsClicked && !(row == kControlsChatRow && IsKeyboardSlot(slot))) {
        capturing = true;
        // An earlier prompt must not count: the remap waits for Draw to show this one.
        promptShown = false;
        if (Button* button = bindings->GetFocusedButton()) button->SetText("");
        return MenuUpdateResult::Stay();
    }
    // Moving up from a game controller's first row lands on the last direction row, which is taken
    // as leaving the list.
    if (!IsKeyboardSlot(slot) && row == kFirstPadRow - 1) {
        PlayChange(click);
        FocusSlider();
        return MenuUpdateResult::Stay();
    }
    // Back leads from the list only to the slider; the screen itself is left from there.
    if (OwnBackHeld(own)) {
        PlayChange(click);
        FocusSlider();
    }
    return MenuUpdateResult::Stay();
}

void ControlsInit::Tick(float dt)
{
    if (controllerChoice) controllerChoice->Animate(dt);
    if (bindings) bindings->Animate(dt);
}

void ControlsInit::Draw(uint8_t alpha, Font* drawFont)
{
    if (bindings) bindings->Draw(alpha, true);
    if (controllerChoice) controllerChoice->Draw(alpha);
    if (capturing && drawFont && promptFrame) {
        // The prompt lies above the list: the queued texts go first.
        drawFont->DrawQueued();
        promptFrame->Draw(255);
        drawFont->Queue(&prompt);
        // Remembers the font that now holds the prompt, so that Release and the destructor unqueue
        // it from the right one.
        font = drawFont;
        promptShown = true;
    }
}

void ControlsInit::Release()
{
    // The same clean-up as in the destructor, but with flags and pointers cleared, so that the
    // destructor afterwards neither cancels the remap again nor deletes twice.
    if (font) font->Unqueue(&prompt);
    if (captureBegun) CancelControllerRemap();
    captureBegun = false;
    capturing = false;
    delete promptFrame;
    promptFrame = nullptr;
    delete controllerChoice;
    controllerChoice = nullptr;
    delete bindings;
    bindings = nullptr;
}
