/*
 * Reduces keyboards and game controllers to one ControllerState record per slot. InitControllers
 * gives the first slots to the keyboard and the following ones to devices that pass setup;
 * PollControllers then reads each slot in use and measures hold times against what the record held
 * before. Bindings come from g_ComputerIni, so setup sees only what is loaded by then. A remap
 * switches one device to reading all its keys or buttons, stores the one pressed in the settings,
 * and runs setup again so that the device takes up the change.
 */
#include "shell/input/Controllers.h"

#include "platform/Clock.h"
#include "platform/KeyTable.h"
#include "shell/settings/ComputerIni.h"
#include "shell/display/MainWindow.h"

#include <cstdio>
#include <cstring>

uint8_t g_ControllerKinds[kLocalControllerCount] = {255, 255, 255, 255, 255, 255, 255, 255};
uint8_t g_ControllerCount = 0;
ControllerDevice g_ControllerDevices[kLocalControllerCount];
// Indexed by slot * kKeyboardBindingCount + binding, unlike keyCodes, which follows the data
// bytes. The remap searches the whole table to refuse a key that another binding holds, on either
// keyboard controller.
int32_t g_KeyboardKeyTable[kKeyboardControllerCount * kKeyboardBindingCount] = {};

namespace {

constexpr int kDirectionThreshold = 128;
constexpr int32_t kKeyboardAxisValue = 1000;
constexpr int32_t kGameAxisRange = 255;
constexpr int32_t kNoButton = -1;
constexpr int32_t kNoAxis = -1;
constexpr int kKeyboardStateSize = 16;
constexpr uint32_t kRemapPollSleepMs = 1;

// computer.ini keys by binding number.
const char* const kBindingKeys[kKeyboardBindingCount] = {
    "Button00", "Button01", "Button02", "Button03", "Button04", "Button05", "Button06",
    "Button07", "Button08", "Button09", "Up", "Down", "Left", "Right",
};

// Default scan codes by keyboard controller and binding.
const int16_t kDefaultKeys[kKeyboardControllerCount][kKeyboardBindingCount] = {
    {30, 31, 32, 20, 18, 17, 19, 16, 1, 28, 200, 208, 203, 205},
    {48, 49, 50, 20, 36, 35, 5, 2, 15, 57, 33, 46, 45, 47},
};

// Game controller defaults: buttons 0 to 9, then Up (y axis) 1, Down 1, Left (x axis) 0, Right 0.
const int16_t kDefaultGameBindings[kKeyboardBindingCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 0, 0};

// Slots count from 0 and sections from 1: slot 0 reads "CONTROLLER 1".
void SectionName(int slot, char (&name)[24]) { snprintf(name, sizeof name, "CONTROLLER %1i", slot + 1); }

// Data byte of a keyboard binding: Up, Down, Left, Right first, then the buttons.
int KeyboardDataByte(int binding) { return binding < 10 ? binding + 4 : binding - 10; }

// Reduces an axis value to -1, 0 or 1. Exactly 128 still counts as centred, so a stick ranging
// from -255 to 255 must pass about half its travel, while a keyboard's 1000 is well beyond the
// threshold.
int Direction(int32_t value)
{
    if (value < -kDirectionThreshold) return -1;
    if (value > kDirectionThreshold) return 1;
    return 0;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kLocalControllerCount; }

InputBackend& Backend() { return GetInputBackend(); }

// Acquiring only sets a flag once the device exists, has a format and the game window is in front.
// The format must therefore be assigned before this is called.
bool Acquire(ControllerDevice& device)
{
    if (!device.exists || device.format == ControllerDataFormat::None) return false;
    if (!Backend().IsForeground(g_MainWindow)) return false;
    device.acquired = true;
    return true;
}

void Unacquire(ControllerDevice& device) { device.acquired = false; }

// A device that needs the foreground loses its acquisition with the focus.
bool ReadyToRead(ControllerDevice& device, ControllerDataFormat format)
{
    // Clearing the flag here makes the next poll go through Acquire again, which succeeds only
    // when the window is back in front.
    if (!Backend().IsForeground(g_MainWindow)) device.acquired = false;
    return device.exists && device.acquired && device.format == format;
}

// A failed read gives up the acquisition, so the caller has to call Acquire before another attempt
// can succeed.
bool ReadKeyboard(ControllerDevice& device, uint8_t (&keys)[kScanCodeCount], ControllerDataFormat format)
{
    if (!ReadyToRead(device, format)) return false;
    if (Backend().ReadKeyboard(keys)) return true;
    device.acquired = false;
    return false;
}

bool ReadKeyboardBindings(ControllerDevice& device, uint8_t (&state)[kKeyboardStateSize])
{
    uint8_t keys[kScanCodeCount];
    if (!ReadKeyboard(device, keys, ControllerDataFormat::KeyboardBindings)) return false;
    memset(state, 0, sizeof state);
    // Gathers the bound keys in data-byte order; the bytes after the last binding stay 0. The mask
    // keeps the index between 0 and 255.
    for (int i = 0; i < kKeyboardBindingCount; ++i) state[i] = keys[device.keyCodes[i] & 255];
    return true;
}

bool ReadJoystick(ControllerDevice& device, GameControllerReading& reading, ControllerDataFormat format)
{
    if (!ReadyToRead(device, format)) return false;
    if (Backend().ReadGameController(device.backendIndex, reading)) return true;
    device.acquired = false;
    return false;
}

// Maps a raw value from -32768 to 32767 linearly onto the axis range. With -255 to 255 the span is
// 510: raw -32768 gives -255, raw 0 gives 0 (32768 * 510 / 65535 is cut to 255) and raw 32767
// gives 255. The 64-bit arithmetic holds the span and product for any pair of int32 limits.
int32_t ScaleAxis(const ControllerDevice& device, int axis, int32_t raw)
{
    int64_t span = static_cast<int64_t>(device.axisMax[axis]) - device.axisMin[axis];
    return static_cast<int32_t>(device.axisMin[axis] + (static_cast<int64_t>(raw) + 32768) * span / 65535);
}

// The 20-byte state of a game controller, landing on x, y and the ten buttons.
bool ReadGameBindings(ControllerDevice& device, ControllerState& state)
{
    GameControllerReading reading;
    if (!ReadJoystick(device, reading, ControllerDataFormat::GameBindings)) return false;
    // An instance of -1, or one that the device or this reading does not have, reads as a centred
    // axis.
    auto axis = [&](int32_t instance) {
        if (instance < 0 || instance >= device.axisCount || instance >= static_cast<int32_t>(reading.axes.size()) ||
            instance >= static_cast<int32_t>(device.axisMin.size()))
            return 0;
        return ScaleAxis(device, instance, reading.axes[instance]);
    };
    state.x = axis(device.xAxis);
    state.y = axis(device.yAxis);
    for (int k = 0; k < kControllerButtonCount; ++k) {
        int32_t number = device.buttons[k];
        // An unbound button, number -1, fails this test and reads as up.
        bool present = number >= 0 && number < device.buttonCount && number < kMaxGameControllerButtons;
        state.button[k] = present ? reading.buttons[number] : 0;
    }
    return true;
}

// Compares directions and down bits, not raw values, so a stick moving from 200 to 240 keeps
// adding dt, while one falling from 200 to 100 starts again at 0. The old values must be taken
// before the record is overwritten.
void UpdateHoldTimes(ControllerState& state, int oldX, int oldY, const uint8_t (&oldButtons)[kControllerButtonCount],
                     float dt)
{
    state.xHoldTime = Direction(state.x) == oldX ? state.xHoldTime + dt : 0.0f;
    state.yHoldTime = Direction(state.y) == oldY ? state.yHoldTime + dt : 0.0f;
    for (int k = 0; k < kControllerButtonCount; ++k) {
        bool down = (state.button[k] & 0x80) != 0;
        bool wasDown = (oldButtons[k] & 0x80) != 0;
        state.buttonHoldTime[k] = down == wasDown ? state.buttonHoldTime[k] + dt : 0.0f;
    }
}

void ReleaseDevice(int slot)
{
    ControllerDevice& device = g_ControllerDevices[slot];
    Unacquire(device);
    // The back end's device is closed before the reset, which would wipe the number needed to
    // close it.
    if (device.backendIndex >= 0) Backend().CloseGameController(device.backendIndex);
    device = ControllerDevice();
}

}  // namespace

void InitControllers()
{
    for (int slot = 0; slot < kLocalControllerCount; ++slot) {
        g_ControllerKinds[slot] = kControllerNone;
        ClearControllerState(g_Controllers[slot]);
        g_ControllerDevices[slot] = ControllerDevice();
    }
    SetUpKeyboardController(0, true);
    SetUpKeyboardController(1, true);
    // The count must be set before game controllers are added, because each new one takes the slot
    // whose number is the current count.
    g_ControllerCount = kKeyboardControllerCount;
    int count = Backend().GameControllerCount();
    for (int i = 0; i < count; ++i)
        if (!AddGameControllerCallback(i)) break;
}

void ReleaseControllers()
{
    // Only the devices are reset. Kinds, records and the count keep their values, so a poll after
    // this finds no existing device and reads nothing new.
    for (int slot = 0; slot < g_ControllerCount && slot < kLocalControllerCount; ++slot) ReleaseDevice(slot);
}

void PollControllers(float dt)
{
    for (int slot = 0; slot < g_ControllerCount && slot < kLocalControllerCount; ++slot) {
        if (g_ControllerKinds[slot] == kControllerKeyboard) PollKeyboardController(slot, dt);
        else if (g_ControllerKinds[slot] == kControllerGame) PollGameController(slot, dt);
    }
}

bool ControllerHasInput(const ControllerState& state)
{
    for (uint8_t button : state.button)
        if (button & 0x80) return true;
    return Direction(state.x) != 0 || Direction(state.y) != 0;
}

// With create true the slot gets a new device; with false the existing one only rereads its keys,
// which is how a finished remap takes effect. Slots beyond the keyboard controllers are ignored.
void SetUpKeyboardController(int slot, bool create)
{
    if (slot < 0 || slot >= kKeyboardControllerCount) return;
    char section[24];
    SectionName(slot, section);
    ControllerDevice& device = g_ControllerDevices[slot];
    int32_t codes[kKeyboardBindingCount];
    for (int binding = 0; binding < kKeyboardBindingCount; ++binding) {
        int16_t fallback = kDefaultKeys[slot][binding];
        int16_t code = fallback;
        g_ComputerIni.GetInt16(section, kBindingKeys[binding], code, fallback);
        // -1 asks for the default; codes that are no scan code count the same.
        codes[binding] = (code < 0 || code >= kScanCodeCount) ? fallback : code;
    }
    // The reset clears keyCodes, so it has to come before the loop that fills them.
    if (create) {
        device = ControllerDevice();
        device.exists = true;
    }
    for (int binding = 0; binding < kKeyboardBindingCount; ++binding) {
        // One code is stored in two orders. Button00, binding 0, lands in data byte 4, and Up,
        // binding 10, in data byte 0.
        device.keyCodes[KeyboardDataByte(binding)] = codes[binding];
        g_KeyboardKeyTable[slot * kKeyboardBindingCount + binding] = codes[binding];
    }
    device.format = ControllerDataFormat::KeyboardBindings;
    // The result may be ignored: when the window is not in front, the poll tries again.
    Acquire(device);
    g_ControllerKinds[slot] = kControllerKeyboard;
}

void PollKeyboardController(int slot, float dt)
{
    if (!ValidSlot(slot)) return;
    ControllerDevice& device = g_ControllerDevices[slot];
    uint8_t state[kKeyboardStateSize];
    // A failed read gets one retry after acquiring. If that fails too, the record stays exactly as
    // it was, hold times included, so a key that was down remains down in it.
    if (!ReadKeyboardBindings(device, state)) {
        Acquire(device);
        if (!ReadKeyboardBindings(device, state)) return;
    }
    ControllerState& record = g_Controllers[slot];
    int oldX = Direction(record.x);
    int oldY = Direction(record.y);
    uint8_t oldButtons[kControllerButtonCount];
    memcpy(oldButtons, record.button, sizeof oldButtons);

    record.x = 0;
    record.y = 0;
    // The later assignment wins when opposite keys are held together: Down beats Up and Right
    // beats Left.
    if (state[KeyboardDataByte(kBindingUp)] & 0x80) record.y = -kKeyboardAxisValue;
    if (state[KeyboardDataByte(kBindingDown)] & 0x80) record.y = kKeyboardAxisValue;
    if (state[KeyboardDataByte(kBindingLeft)] & 0x80) record.x = -kKeyboardAxisValue;
    if (state[KeyboardDataByte(kBindingRight)] & 0x80) record.x = kKeyboardAxisValue;
    for (int k = 0; k < kControllerButtonCount; ++k)
        record.button[k] = (state[KeyboardDataByte(k)] & 0x80) ? 255 : 0;
    UpdateHoldTimes(record, oldX, oldY, oldButtons, dt);
}

// The result tells the caller whether to go on with the next device, not whether this one was
// added. Devices that are skipped or rejected also return true; false means that the slots are
// full.
bool AddGameControllerCallback(int deviceIndex)
{
    GameControllerInfo info;
    if (!Backend().GetGameControllerInfo(deviceIndex, info)) return true;
    if (info.type == InputDeviceType::Mouse || info.type == InputDeviceType::Keyboard) return true;
    if (g_ControllerCount >= kLocalControllerCount) return false;
    int slot = g_ControllerCount;
    ControllerDevice& device = g_ControllerDevices[slot];
    device = ControllerDevice();
    // When opening fails, exists stays false, so the setup below refuses the slot and it is
    // released again.
    if (Backend().OpenGameController(deviceIndex)) {
        device.exists = true;
        device.backendIndex = deviceIndex;
        device.axisCount = info.axisCount < 0 ? 0 : info.axisCount;
        if (device.axisCount > kMaxGameControllerAxes) device.axisCount = kMaxGameControllerAxes;
        device.buttonCount = info.buttonCount < kMaxGameControllerButtons ? info.buttonCount : kMaxGameControllerButtons;
        // This range stands only until setup replaces it axis by axis. The array sizes matter
        // more, since SetAxisRangeCallback ignores any axis beyond them.
        device.axisMin.assign(static_cast<size_t>(device.axisCount), 0);
        device.axisMax.assign(static_cast<size_t>(device.axisCount), 65535);
    }
    // The count rises only on success, so a rejected device leaves its slot number to the next
    // one.
    if (SetUpGameController(slot)) {
        ++g_ControllerCount;
        return g_ControllerCount < kLocalControllerCount;
    }
    ReleaseDevice(slot);
    return true;
}

void SetAxisRangeCallback(int slot, int axis)
{
    if (!ValidSlot(slot) || axis < 0 || axis >= static_cast<int>(g_ControllerDevices[slot].axisMin.size())) return;
    g_ControllerDevices[slot].axisMin[axis] = -kGameAxisRange;
    g_ControllerDevices[slot].axisMax[axis] = kGameAxisRange;
}

// Fits the stored bindings to what the device has, writes the result back and only then changes
// the device. It returns false without touching settings or device when there is no axis, no valid
// y axis or fewer than two buttons.
bool SetUpGameController(int slot)
{
    if (!ValidSlot(slot)) return false;
    ControllerDevice& device = g_ControllerDevices[slot];
    if (!device.exists) return false;
    const int axes = device.axisCount;
    const int buttons = device.buttonCount;

    char section[24];
    SectionName(slot, section);
    int16_t value[kKeyboardBindingCount];
    for (int binding = 0; binding < kKeyboardBindingCount; ++binding) {
        value[binding] = -1;
        g_ComputerIni.GetInt16(section, kBindingKeys[binding], value[binding], -1);
    }
    // Up decides whether defaults apply. While it is -1, each binding at -1 takes its default;
    // once Up holds an axis, a -1 elsewhere means unbound and is kept.
    if (value[kBindingUp] == -1)
        for (int binding = 0; binding < kKeyboardBindingCount; ++binding)
            if (value[binding] == -1) value[binding] = kDefaultGameBindings[binding];
    for (int k = 0; k < kControllerButtonCount; ++k)
        if (value[k] < kNoButton) value[k] = kNoButton;

    // Fit to the device; an axis number the device lacks is replaced, -1 (no axis) stays.
    int16_t& y = value[kBindingUp];
    // Left supplies the x axis and Up the y axis. Down and Right are read and written back but
    // choose nothing.
    int16_t& x = value[kBindingLeft];
    if (y < kNoAxis || y >= axes) y = 1;
    // The default y axis is 1, so a device with a single axis passes only when the settings name
    // axis 0 for Up.
    if (y >= axes) return false;
    if (x < kNoAxis || x >= axes) x = 0;
    if (axes == 0) return false;
    if (value[0] >= buttons) value[0] = 0;
    if (buttons == 0) return false;
    if (value[1] >= buttons) value[1] = 1;
    if (buttons <= 1) return false;
    // Two steps for buttons the device lacks: first the default, then none. On a device with 6
    // buttons, a stored 12 becomes 3 for Button03, but for Button08 the default 8 is missing as
    // well, so it ends at -1.
    for (int k = 2; k <= 8; ++k) {
        if (value[k] >= buttons) value[k] = kDefaultGameBindings[k];
        if (value[k] >= buttons) value[k] = kNoButton;
    }
    // The last button has no default to fall back on and goes straight to unbound.
    if (value[9] >= buttons) value[9] = kNoButton;

    // A button serves the earliest binding that names it.
    for (int i = 0; i <= 8; ++i)
        for (int j = 9; j > i; --j)
            if (value[j] == value[i]) value[j] = kNoButton;

    // The fitted values go back to the settings, so the remap, which reads its old buttons from
    // there, starts from what the device really uses.
    for (int binding = 0; binding < kKeyboardBindingCount; ++binding)
        g_ComputerIni.SetInt16(section, kBindingKeys[binding], value[binding]);

    device.xAxis = x;
    device.yAxis = y;
    for (int k = 0; k < kControllerButtonCount; ++k) device.buttons[k] = value[k];
    device.format = ControllerDataFormat::GameBindings;
    // The device is left unacquired here; the first poll fails its read, acquires and reads again.
    device.acquired = false;
    for (int axis = 0; axis < axes; ++axis) SetAxisRangeCallback(slot, axis);
    g_ControllerKinds[slot] = kControllerGame;
    return true;
}

void PollGameController(int slot, float dt)
{
    if (!ValidSlot(slot)) return;
    ControllerDevice& device = g_ControllerDevices[slot];
    ControllerState& record = g_Controllers[slot];
    uint8_t oldButtons[kControllerButtonCount];
    memcpy(oldButtons, record.button, sizeof oldButtons);
    int oldX = Direction(record.x);
    int oldY = Direction(record.y);
    // Buttons are cleared before the read, so a lost device lets go of them instead of leaving
    // them stuck. The axes are not cleared: ReadGameBindings writes them only on success, so they
    // keep their last values.
    memset(record.button, 0, sizeof record.button);
    if (!ReadGameBindings(device, record)) {
        Acquire(device);
        // With the read failing again the buttons stay cleared, and their times follow that.
        ReadGameBindings(device, record);
    }
    UpdateHoldTimes(record, oldX, oldY, oldButtons, dt);
}

namespace {

constexpr int kEscapeScanCode = 1;
constexpr int16_t kNoButton16 = -1;

// The remap under way: which slot and binding, and what the binding had before.
struct RemapCapture {
    bool active = false;
    bool keyboard = false;
    int slot = -1;
    int binding = -1;
    int32_t currentKey = -1;                     // keyboards: the binding's key
    int16_t oldButtons[kControllerButtonCount];  // game controllers: every binding's button
};
// There is one capture for all slots, so only one remap can run at a time. Its slot is valid
// whenever active is set, because BeginControllerRemap checks it first.
RemapCapture g_Capture;

// Asks the back end directly, because the device being captured here is a game controller and has
// no keys to read. It reports false while the window is in the background.
bool EscapeHeld()
{
    uint8_t keys[kScanCodeCount];
    if (!Backend().IsForeground(g_MainWindow) || !Backend().ReadKeyboard(keys)) return false;
    return (keys[kEscapeScanCode] & 0x80) != 0;
}

// Puts the device of the capture back to reading its bindings.
void EndCapture()
{
    if (!g_Capture.active) return;
    g_Capture.active = false;
    ControllerDevice& device = g_ControllerDevices[g_Capture.slot];
    // Both setups below reread the settings and restore the binding format. After a cancel that
    // brings back the old bindings, and after a capture it applies the new one.
    Unacquire(device);
    if (g_Capture.keyboard)
        SetUpKeyboardController(g_Capture.slot, false);
    else
        SetUpGameController(g_Capture.slot);
}

RemapStep PollKeyboardCapture()
{
    ControllerDevice& device = g_ControllerDevices[g_Capture.slot];
    uint8_t keys[kScanCodeCount];
    if (!ReadKeyboard(device, keys, ControllerDataFormat::FullKeyboard)) {
        // No second read in this call: the key is looked for on the next poll.
        Acquire(device);
        return RemapStep::Waiting;
    }
    // Tested before the scan, so Escape always cancels and cannot be chosen as a key.
    if (keys[kEscapeScanCode] & 0x80) return RemapStep::Cancelled;
    const bool bindingValid = g_Capture.binding >= 0 && g_Capture.binding < kKeyboardBindingCount;
    char section[24];
    SectionName(g_Capture.slot, section);
    bool taken = false;
    // All keys are scanned without stopping. If two free keys are down at once, say 30 and 44,
    // both are written in turn and the higher code, 44, is what remains.
    for (int code = 0; code < kScanCodeCount; ++code) {
        if (!(keys[code] & 0x80)) continue;
        bool bound = false;
        for (int32_t key : g_KeyboardKeyTable) bound = bound || key == code;
        // A key that another binding holds is passed over and the wait goes on. The binding's own
        // key is accepted, which ends the remap with nothing changed.
        if (bound && code != g_Capture.currentKey) continue;
        if (bindingValid) g_ComputerIni.SetInt32(section, kBindingKeys[g_Capture.binding], code);
        taken = true;
    }
    return taken ? RemapStep::Taken : RemapStep::Waiting;
}

RemapStep PollButtonCapture()
{
    if (EscapeHeld()) return RemapStep::Cancelled;
    ControllerDevice& device = g_ControllerDevices[g_Capture.slot];
    GameControllerReading reading;
    if (!ReadJoystick(device, reading, ControllerDataFormat::FullJoystick)) {
        Acquire(device);
        return RemapStep::Waiting;
    }
    int pressed = -1;
    // With several buttons down, the lowest number is taken.
    for (int button = 0; button < kMaxGameControllerButtons && pressed < 0; ++button)
        if (reading.buttons[button] != 0) pressed = button;
    if (pressed < 0) return RemapStep::Waiting;
    char section[24];
    SectionName(g_Capture.slot, section);
    const int binding = g_Capture.binding;
    const int16_t* old = g_Capture.oldButtons;
    // Written first, so that the swap below can still overrule it. If bindings 1 and 4 hold
    // buttons 1 and 4, pressing button 4 for binding 1 stores 4 there and then gives button 1 to
    // binding 4.
    g_ComputerIni.SetInt16(section, kBindingKeys[binding], static_cast<int16_t>(pressed));
    // The binding that had the button takes this binding's old one.
    for (int k = 0; k < kControllerButtonCount; ++k) {
        if (old[k] != pressed) continue;
        // Swapping would leave Button00 unbound when the other binding had no button to give. In
        // that case the new assignment is taken back to -1 and Button00 keeps its button.
        if (k == 0 && old[binding] == kNoButton16)
            g_ComputerIni.SetInt16(section, kBindingKeys[binding], kNoButton16);
        else
            g_ComputerIni.SetInt16(section, kBindingKeys[k], old[binding]);
    }
    return RemapStep::Taken;
}

// Waits for a capture to end, letting the system deliver input meanwhile.
RemapStep WaitForCapture()
{
    // Blocks until a key or button is taken or the remap is cancelled. Each round pumps events
    // before polling and then sleeps briefly so that the loop does not spin. With no capture
    // active the first poll returns Cancelled, so the loop still ends.
    RemapStep step = RemapStep::Waiting;
    while (step == RemapStep::Waiting) {
        Backend().PumpEvents();
        step = PollControllerRemap();
        if (step == RemapStep::Waiting) SleepMilliseconds(kRemapPollSleepMs);
    }
    return step;
}

}  // namespace

void RemapControllerInput(int slot, int binding)
{
    if (!ValidSlot(slot)) return;
    if (g_ControllerKinds[slot] == kControllerKeyboard)
        RemapKeyboardKey(slot, binding);
    else if (g_ControllerKinds[slot] == kControllerGame)
        RemapControllerButton(slot, binding);
}

void RemapKeyboardKey(int slot, int binding)
{
    if (slot < 0 || slot >= kKeyboardControllerCount || g_ControllerKinds[slot] != kControllerKeyboard) return;
    if (!BeginControllerRemap(slot, binding)) return;
    WaitForCapture();
}

bool RemapControllerButton(int slot, int binding)
{
    if (!ValidSlot(slot) || g_ControllerKinds[slot] != kControllerGame) return false;
    if (!BeginControllerRemap(slot, binding)) return false;
    WaitForCapture();
    // Tells whether the device is back on its bindings, not whether a button was taken: a
    // cancelled remap gives true as well. If setup refused the device, its format is still
    // FullJoystick and the result is false.
    return g_ControllerKinds[slot] == kControllerGame &&
           g_ControllerDevices[slot].format == ControllerDataFormat::GameBindings;
}

bool BeginControllerRemap(int slot, int binding)
{
    // Any running remap ends first, so its device returns to its bindings before the capture is
    // replaced. This happens even when the new request is then refused.
    CancelControllerRemap();
    if (!ValidSlot(slot)) return false;
    ControllerDevice& device = g_ControllerDevices[slot];
    if (!device.exists) return false;
    RemapCapture capture;
    capture.slot = slot;
    capture.binding = binding;
    if (g_ControllerKinds[slot] == kControllerKeyboard && slot < kKeyboardControllerCount) {
        capture.keyboard = true;
        const bool bindingValid = binding >= 0 && binding < kKeyboardBindingCount;
        // A keyboard accepts a binding number out of range: the next free key then ends the remap
        // without being stored.
        capture.currentKey = bindingValid ? g_KeyboardKeyTable[slot * kKeyboardBindingCount + binding] : -1;
        Unacquire(device);
        // From here ordinary polls of this slot fail the format check until the remap ends, so the
        // keyboard's record stands still.
        device.format = ControllerDataFormat::FullKeyboard;
    } else if (g_ControllerKinds[slot] == kControllerGame) {
        // Here the binding must be valid, since it later indexes oldButtons and the key names
        // without another check.
        if (device.backendIndex < 0 || binding < 0 || binding >= kControllerButtonCount) return false;
        char section[24];
        SectionName(slot, section);
        for (int k = 0; k < kControllerButtonCount; ++k) {
            capture.oldButtons[k] = static_cast<int16_t>(k);
            g_ComputerIni.GetInt16(section, kBindingKeys[k], capture.oldButtons[k], static_cast<int16_t>(k));
        }
        Unacquire(device);
        // Ordinary polls now fail for this slot and show its buttons as up, so the press being
        // captured does not reach the record.
        device.format = ControllerDataFormat::FullJoystick;
    } else {
        return false;
    }
    capture.active = true;
    // The capture is stored only after each check has passed, so a refused request leaves none
    // active.
    g_Capture = capture;
    Acquire(device);
    return true;
}

// Meant to be called repeatedly until it returns something other than Waiting. That result comes
// once, as the next call finds no capture and returns Cancelled. The capture ends after the
// settings are written, so the setup it runs reads the new binding.
RemapStep PollControllerRemap()
{
    if (!g_Capture.active) return RemapStep::Cancelled;
    const RemapStep step = g_Capture.keyboard ? PollKeyboardCapture() : PollButtonCapture();
    if (step != RemapStep::Waiting) EndCapture();
    return step;
}

void CancelControllerRemap() { EndCapture(); }

bool ControllerRemapRunning() { return g_Capture.active; }

// Leaves out untouched when there is no name to give, such as for an unbound button or an empty
// slot, so the caller should fill it beforehand.
void GetControllerInputName(int slot, int binding, char* out, int outSize)
{
    if (!ValidSlot(slot) || !out || outSize <= 0) return;
    const ControllerDevice& device = g_ControllerDevices[slot];
    if (!device.exists) return;
    char name[kControllerInputNameSize];
    if (g_ControllerKinds[slot] == kControllerGame) {
        // Objects of the 20-byte state: buttons at bytes 8 to 17.
        int offset = binding + 8;
        // Only bindings 0 to 9 have names on a game controller; the four directions are axes there
        // and return without one.
        if (offset < 8 || offset > 17) return;
        int32_t number = device.buttons[offset - 8];
        if (number < 0 || number >= device.buttonCount) return;
        snprintf(name, sizeof name, "Button %d", static_cast<int>(number));
    } else if (g_ControllerKinds[slot] == kControllerKeyboard) {
        if (binding < 0 || binding >= kKeyboardBindingCount) return;
        // keyCodes is ordered by data byte, so the binding number has to be converted before the
        // lookup.
        const char* keyName = ScanCodeName(device.keyCodes[KeyboardDataByte(binding)]);
        if (!keyName) return;
        snprintf(name, sizeof name, "%s", keyName);
    } else {
        return;
    }
    snprintf(out, static_cast<size_t>(outSize), "%s", name);
}
