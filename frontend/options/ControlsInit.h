// The controls screen: a slider chooses a keyboard or game controller, a list of
// fourteen rows shows what each of its bindings is bound to, and choosing a row
// shows a WAIT prompt and takes the next key or button as the new binding (Escape
// cancels). The bindings live in computer.ini. Back returns to the options menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/text/TextObject.h"

class FrameBox;
class ListOptions;
class Slider;

constexpr int kControlsRowCount = 14;
constexpr int kControlsDirectionRows = 4;    // rows 0 to 3: Up, Down, Left, Right
constexpr int kControlsChatRow = 7;          // Button03 of a keyboard opens the chat line
constexpr float kControlsInputDelay = 1.0f;  // seconds of ignored input after a capture
constexpr int kControlsPromptSize = 100;

// The binding a row shows and the row that shows a binding.
int BindingOfControlsRow(int row);
int ControlsRowOfBinding(int binding);

class ControlsInit : public MenuBase {
public:
    ControlsInit();  // live 1, ownMusic 0, backdrop 1
    ~ControlsInit() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // The fourteen row texts from the bindings of controller slot.
    void RefreshKeyNames(int slot);
    // The controller slot the slider shows.
    int ChosenSlot() const;

    // State
    FrameBox* promptFrame = nullptr;
    Slider* controllerChoice = nullptr;
    ListOptions* bindings = nullptr;
    TextObject prompt;
    char promptText[kControlsPromptSize] = {};
    bool capturing = false;          // a row was chosen and the prompt is on screen
    bool promptShown = false;        // the prompt has been drawn once: the capture may begin
    bool captureBegun = false;       // the controller layer is taking the key or button
    bool choosingController = true;  // the slider has the focus, not the list
    float inputDelay = 0.0f;
    Font* font = nullptr;  // holds the prompt in its queue while it is drawn

private:
    void FocusSlider();
    MenuUpdateResult UpdateCapture();
};
