// The focus of a menu's buttons and scroll lists: one state word and the calls that
// move it, so that a screen moves the focus across both kinds with the same code.
#pragma once
#include "graphics/ui/ButtonState.h"

class WidgetFocus {
public:
    // Focus
    void Focus() { state = kButtonFocused; }
    void Press() { state = kButtonPressed; }
    void Disable() { state = kButtonDisabled; }
    void Unfocus() { state = kButtonUnfocused; }
    bool IsEnabled() const { return state != kButtonDisabled; }
    bool HasFocus() const { return state == kButtonFocused || state == kButtonPressed; }

    // State
    ButtonState state = kButtonNone;
};

// Moves the focus from widget `current` by `step` (1 or -1), wrapping and passing
// over disabled widgets; returns the widget that has it (current when no other is
// enabled). Null entries are passed over too.
int MoveWidgetFocus(WidgetFocus* const* widgets, int count, int current, int step);
