// Where the controllers' raw input comes from: the keyboard by scan code and the
// game controllers found at start-up. The game reads SDL through this; tests put
// a FakeInputBackend in its place.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Window.h"

// Axis bindings are 16-bit numbers, which name at most this many axes.
constexpr int kMaxGameControllerAxes = 32768;
constexpr int kMaxGameControllerButtons = 32;
constexpr int kInputDeviceNameSize = 128;

enum class InputDeviceType : uint8_t {
    GameController,
    Mouse,
    Keyboard,
};

struct GameControllerInfo {
    char name[kInputDeviceNameSize] = {};
    InputDeviceType type = InputDeviceType::GameController;
    int axisCount = 0;     // as the device reports it, at most kMaxGameControllerAxes
    int buttonCount = 0;   // at most kMaxGameControllerButtons are read
};

// One reading of a game controller: axes -32768 to 32767 (one per axis of the
// device), buttons 0x80 when down.
struct GameControllerReading {
    std::vector<int32_t> axes;
    uint8_t buttons[kMaxGameControllerButtons] = {};
};

class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Whether the window has the input focus; reads are refused while it has not.
    virtual bool IsForeground(WindowHandle window) = 0;
    // Lets the system deliver pending input (a blocking wait keeps calling it).
    virtual void PumpEvents() = 0;

    // Keyboard: keys[s] = 0x80 while the key of scan code s is down, else 0.
    virtual bool ReadKeyboard(uint8_t keys[256]) = 0;

    // Game controllers: the devices attached when the list was first asked for.
    virtual int GameControllerCount() = 0;
    virtual bool GetGameControllerInfo(int index, GameControllerInfo& info) = 0;
    virtual bool OpenGameController(int index) = 0;
    virtual void CloseGameController(int index) = 0;
    virtual bool ReadGameController(int index, GameControllerReading& reading) = 0;
};

// Null restores the SDL back end.
void SetInputBackend(InputBackend* backend);
InputBackend& GetInputBackend();
