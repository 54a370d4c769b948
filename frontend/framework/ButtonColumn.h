// The rule of a vertical column of buttons: the vertical axis moves the focus over the
// enabled buttons, repeating every 0.21 s while held, and the focused button gets the
// input. Shared by every screen that shows such a column.
#pragma once
#include <cstdint>

class Button;
class SoundSource;
struct MenuInput;

constexpr float kButtonColumnRepeat = 0.21f;

class ButtonColumn {
public:
    // Per frame: moves the cursor, plays the click on a move and hands the input to
    // the focused button; returns the index of a button that clicked, or -1.
    // holdBack keeps the timer running while the screen uses it for its back key too.
    int Update(float dt, const MenuInput& input, Button* const* buttons, int count, SoundSource* click,
               bool holdBack = false);

    // Puts the focus on button index (the others unfocused, disabled ones kept).
    void FocusOn(Button* const* buttons, int count, int index);

    uint8_t cursor = 0;
    float repeatTimer = 0.0f;
};
