// The game's controllers: two keyboard controllers sharing the keyboard and up to
// six game controllers, each polled once per frame into its ControllerState record,
// with the bindings of every slot kept in computer.ini.
#pragma once
#include <cstdint>

#include "shell/input/ControllerDevice.h"
#include "shell/input/ControllerState.h"

constexpr int kLocalControllerCount = 8;
constexpr int kRemoteControllerCount = 4;   // records the network host fills
constexpr int kControllerRecordCount = kLocalControllerCount + kRemoteControllerCount;
constexpr int kKeyboardControllerCount = 2;
constexpr int kKeyboardBindingCount = 14;
constexpr int kControllerInputNameSize = 260;

enum ControllerKind : uint8_t {
    kControllerKeyboard = 0,
    kControllerGame = 1,
    kControllerNone = 255,
};

// Binding numbers of a keyboard controller; buttons 0 to 9 are a game controller's too.
enum KeyboardBinding : int {
    kBindingButton00 = 0,
    kBindingButton09 = 9,
    kBindingUp = 10,
    kBindingDown = 11,
    kBindingLeft = 12,
    kBindingRight = 13,
};

extern ControllerState g_Controllers[kControllerRecordCount];
extern uint8_t g_ControllerKinds[kLocalControllerCount];
extern uint8_t g_ControllerCount;   // slots in use: 2 plus the game controllers found
extern ControllerDevice g_ControllerDevices[kLocalControllerCount];
// Keys of keyboard controller 1 in entries 0 to 13, of controller 2 in 14 to 27.
extern int32_t g_KeyboardKeyTable[kKeyboardControllerCount * kKeyboardBindingCount];

// Life
void InitControllers();
void ReleaseControllers();

// Per frame
void PollControllers(float dt);

// Records
bool ControllerHasInput(const ControllerState& state);
void ClearControllerState(ControllerState& state);

// Bindings. The remaps wait until a key or button is pressed (or Escape cancels).
void RemapControllerInput(int slot, int binding);
void RemapKeyboardKey(int slot, int binding);
bool RemapControllerButton(int slot, int binding);
// The same remap taken one look at a time, so that the caller's frame loop (and with
// it the window) keeps running while the player chooses: begin, then poll once a
// frame until it is no longer waiting. Escape on the keyboard cancels it; a capture
// that is cancelled or taken puts the device back to its bindings.
enum class RemapStep : uint8_t {
    Waiting,
    Taken,
    Cancelled,
};
// False (nothing begun) for a slot without a device or a binding it cannot remap.
bool BeginControllerRemap(int slot, int binding);
RemapStep PollControllerRemap();
void CancelControllerRemap();
bool ControllerRemapRunning();
// Copies the name of the bound key or button; out is left as it is when there is none.
void GetControllerInputName(int slot, int binding, char* out, int outSize);

// Steps of the above
void SetUpKeyboardController(int slot, bool create);
void PollKeyboardController(int slot, float dt);
bool SetUpGameController(int slot);
void PollGameController(int slot, float dt);
// For one device of the back end's list; false ends the enumeration.
bool AddGameControllerCallback(int deviceIndex);
void SetAxisRangeCallback(int slot, int axis);
