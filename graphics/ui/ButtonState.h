// The state word of buttons and scroll lists; screens move the focus with it.
#pragma once
#include <cstdint>

enum ButtonState : int32_t {
    kButtonNone = -1,  // after construction
    kButtonFocused = 0,
    kButtonPressed = 1,
    kButtonDisabled = 2,
    kButtonUnfocused = 3,
};
