// The input device behind one controller slot: what it reads (its data format),
// whether it is acquired, and for a game controller its axis ranges. A device can
// be read only while it is acquired, and acquiring needs the game window in the
// foreground.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/InputBackend.h"

enum class ControllerDataFormat : uint8_t {
    None,
    KeyboardBindings,   // 16 bytes: Up, Down, Left, Right, Button00 to Button09
    FullKeyboard,       // 256 key bytes by scan code
    GameBindings,       // 20 bytes: int32 x, int32 y, ten button bytes
    FullJoystick,       // all 32 buttons of the device
};

struct ControllerDevice {
    bool exists = false;
    bool acquired = false;
    int backendIndex = -1;   // game controllers: the back end's device number
    ControllerDataFormat format = ControllerDataFormat::None;
    int32_t keyCodes[14] = {};   // KeyboardBindings: scan code of each data byte
    int32_t xAxis = 0;           // GameBindings: axis instances and button numbers, -1 none
    int32_t yAxis = 1;
    int32_t buttons[10] = {};
    int axisCount = 0;
    int buttonCount = 0;
    std::vector<int32_t> axisMin;   // one per axis of the device
    std::vector<int32_t> axisMax;
};
