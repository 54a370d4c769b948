// The small record every controller is reduced to: two axes, ten buttons, and how
// long each has kept its present state. Menus, athletes and the network code read
// only these records.
#pragma once
#include <cstdint>

constexpr int kControllerButtonCount = 10;

struct ControllerState {
    int32_t x = 0;   // keyboards -1000, 0, +1000; game controllers -255 to +255
    int32_t y = 0;   // negative up
    uint8_t button[kControllerButtonCount] = {};   // bit 7 set = down
    float xHoldTime = 0.0f;                        // seconds the x direction has kept its value
    float yHoldTime = 0.0f;
    float buttonHoldTime[kControllerButtonCount] = {};  // seconds in the present state, down or up
};
