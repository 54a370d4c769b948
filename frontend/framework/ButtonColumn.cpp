/*
 * Moves a focus over an array of buttons with the vertical axis, then passes the frame's input to
 * the button under the cursor. Update steps the cursor when its repeat timer has run out and
 * reports a clicked index, while FocusOn sets the cursor directly. Both keep only an index, so the
 * caller must pass the same buttons in the same order from call to call.
 */
#include "frontend/framework/ButtonColumn.h"

#include "graphics/ui/Button.h"
#include "graphics/ui/MenuInput.h"
#include "shell/sound/SoundDevice.h"

namespace {

constexpr int kAxisThreshold = 128;

// A null slot counts as disabled, so StepCursor passes over gaps in the array.
bool Enabled(Button* const* buttons, int index) { return buttons[index] && buttons[index]->IsEnabled(); }

// The next enabled button from cursor in the direction, or old when none lies that way.
int StepCursor(Button* const* buttons, int count, int cursor, int step, int old)
{
    for (int next = cursor + step; next >= 0 && next < count; next += step)
        if (Enabled(buttons, next)) return next;
    return old;
}

}  // namespace

int ButtonColumn::Update(float dt, const MenuInput& input, Button* const* buttons, int count, SoundSource* click,
                         bool holdBack)
{
    if (count <= 0) return -1;
    // The cursor may be left from a longer column; it must be in range before it indexes the
    // array.
    if (cursor >= count) cursor = 0;
    const int old = cursor;
    const int step = input.y > kAxisThreshold ? 1 : input.y < -kAxisThreshold ? -1 : 0;
    if (step != 0) {
        // The timer rests at zero, so a fresh press moves at once and a held axis then waits for
        // the repeat time.
        repeatTimer -= dt;
        if (repeatTimer <= 0.0f) {
            cursor = static_cast<uint8_t>(StepCursor(buttons, count, cursor, step, old));
            repeatTimer = kButtonColumnRepeat;
        }
    } else if (!(holdBack && input.back)) {
        repeatTimer = 0.0f;
    }
    if (cursor != old) {
        if (buttons[old] && buttons[old]->IsEnabled()) buttons[old]->Unfocus();
        if (buttons[cursor]) buttons[cursor]->Focus();
        g_SoundDevice.Play(click, 1, false);
    }
    // Read after the move, so a newly focused button already gets this frame's input.
    Button* focused = buttons[cursor];
    if (focused && focused->HandleInput(input)) return cursor;
    return -1;
}

void ButtonColumn::FocusOn(Button* const* buttons, int count, int index)
{
    if (index < 0 || index >= count) return;
    for (int i = 0; i < count; ++i)
        if (buttons[i] && buttons[i]->IsEnabled()) buttons[i]->Unfocus();
    if (buttons[index]) buttons[index]->Focus();
    cursor = static_cast<uint8_t>(index);
}
