// An input back end whose keys, game controllers and focus a test sets by hand.
#pragma once
#include <functional>
#include <vector>

#include "platform/InputBackend.h"

class FakeInputBackend : public InputBackend {
public:
    struct Pad {
        GameControllerInfo info;
        GameControllerReading reading;
        bool readable = true;   // false: reads fail as for a device that was pulled out
        bool open = false;
    };

    // Adds a game controller with the given number of axes and buttons.
    Pad& AddPad(int axes, int buttons, InputDeviceType type = InputDeviceType::GameController);
    void SetKey(int scanCode, bool down) { keys[scanCode & 255] = down ? 0x80 : 0; }

    bool IsForeground(WindowHandle window) override;
    void PumpEvents() override;
    bool ReadKeyboard(uint8_t keys[256]) override;
    int GameControllerCount() override;
    bool GetGameControllerInfo(int index, GameControllerInfo& info) override;
    bool OpenGameController(int index) override;
    void CloseGameController(int index) override;
    bool ReadGameController(int index, GameControllerReading& reading) override;

    bool foreground = true;
    uint8_t keys[256] = {};
    std::vector<Pad> pads;
    int pumpCount = 0;
    // Runs on every pump, so a test can press keys while a blocking wait is running.
    std::function<void(FakeInputBackend&)> onPump;
};
