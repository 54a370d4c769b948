// The state word of a slider.
#pragma once
#include <cstdint>

enum SliderState : int32_t {
    kSliderNone = -1,  // after construction
    kSliderFocused = 0,
    kSliderSteppingLeft = 1,
    kSliderSteppingRight = 2,
    kSliderDisabled = 3,
    kSliderUnfocused = 4,
};
