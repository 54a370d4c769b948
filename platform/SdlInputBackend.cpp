// The SDL back end of the input layer: keyboard state through the scan-code table,
// game controllers through SDL's joystick interface.
#include "platform/InputBackend.h"
#include "platform/InjectedKeys.h"
#include "platform/KeyTable.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

// Holds the controller list taken by Enumerate and, for each entry, the SDL handle while it is
// open. An index handed out by GameControllerCount stays valid, because entries are never removed.
class SdlInputBackend : public InputBackend {
public:
    bool IsForeground(WindowHandle window) override { return IsForegroundWindow(window); }

    void PumpEvents() override
    {
        // Pumping SDL events needs the video subsystem. With only joysticks started they are
        // updated alone, and with neither nothing happens.
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
        else if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickUpdate();
    }

    bool ReadKeyboard(uint8_t keys[256]) override
    {
        // A false return leaves the caller's array untouched.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        if (!state) return false;
        for (int code = 0; code < kScanCodeCount; ++code) {
            int sdl = ScanCodeToSdlScancode(code);
            // Pressed keys read as 0x80. The code is checked against count before it indexes SDL's
            // array, and an injected key counts as held whatever SDL reports. Codes without an SDL
            // counterpart read as 0.
            keys[code] =
                (sdl != SDL_SCANCODE_UNKNOWN && ((sdl < count && state[sdl]) || InjectedKeyHeld(sdl))) ? 0x80 : 0;
        }
        return true;
    }

    int GameControllerCount() override
    {
        Enumerate();
        return static_cast<int>(joysticks_.size());
    }

    bool GetGameControllerInfo(int index, GameControllerInfo& info) override
    {
        // Going through GameControllerCount takes the list first, so this works even as the first
        // call on the object.
        if (index < 0 || index >= GameControllerCount()) return false;
        info = joysticks_[index].info;
        return true;
    }

    bool OpenGameController(int index) override
    {
        if (index < 0 || index >= GameControllerCount()) return false;
        Joystick& joystick = joysticks_[index];
        // Opens by SDL's device index, not by the list index: if SDL device 0 could not be probed,
        // list entry 0 holds deviceIndex 1. A repeated open keeps the existing handle, so one
        // close releases it.
        if (!joystick.device) joystick.device = SDL_JoystickOpen(joystick.deviceIndex);
        return joystick.device != nullptr;
    }

    void CloseGameController(int index) override
    {
        if (index < 0 || index >= static_cast<int>(joysticks_.size())) return;
        if (joysticks_[index].device) SDL_JoystickClose(joysticks_[index].device);
        // Clearing the handle makes a second close harmless and makes ReadGameController return
        // false until the next open.
        joysticks_[index].device = nullptr;
    }

    bool ReadGameController(int index, GameControllerReading& reading) override
    {
        if (index < 0 || index >= static_cast<int>(joysticks_.size())) return false;
        SDL_Joystick* device = joysticks_[index].device;
        // An unopened or unplugged controller fails here, before the caller's reading is changed.
        if (!device || !SDL_JoystickGetAttached(device)) return false;
        SDL_JoystickUpdate();
        const GameControllerInfo& info = joysticks_[index].info;
        // Starts from a fresh reading so that nothing from an earlier poll survives in buttons
        // past buttonCount.
        reading = GameControllerReading();
        reading.axes.resize(static_cast<size_t>(info.axisCount));
        for (int axis = 0; axis < info.axisCount; ++axis) reading.axes[axis] = SDL_JoystickGetAxis(device, axis);
        for (int button = 0; button < info.buttonCount; ++button)
            reading.buttons[button] = SDL_JoystickGetButton(device, button) ? 0x80 : 0;
        return true;
    }

private:
    struct Joystick {
        int deviceIndex = 0;
        GameControllerInfo info;
        SDL_Joystick* device = nullptr;
    };

    // The list is taken once, as the game picks up no device that appears later.
    void Enumerate()
    {
        if (enumerated_) return;
        // Set before the work, so a failed joystick start is not tried again and the list stays
        // empty.
        enumerated_ = true;
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        int count = SDL_NumJoysticks();
        for (int i = 0; i < count; ++i) {
            SDL_Joystick* probe = SDL_JoystickOpen(i);
            if (!probe) continue;
            Joystick joystick;
            joystick.deviceIndex = i;
            const char* name = SDL_JoystickName(probe);
            strncpy(joystick.info.name, name ? name : "Joystick", kInputDeviceNameSize - 1);
            joystick.info.axisCount = SDL_JoystickNumAxes(probe);
            joystick.info.buttonCount = SDL_JoystickNumButtons(probe);
            // The counts are held between 0 and the fixed limits, since they bound the loops in
            // ReadGameController. SDL reports an error as a negative count, which would become a
            // huge size in the axes resize.
            if (joystick.info.axisCount > kMaxGameControllerAxes) joystick.info.axisCount = kMaxGameControllerAxes;
            if (joystick.info.buttonCount > kMaxGameControllerButtons)
                joystick.info.buttonCount = kMaxGameControllerButtons;
            if (joystick.info.axisCount < 0) joystick.info.axisCount = 0;
            if (joystick.info.buttonCount < 0) joystick.info.buttonCount = 0;
            SDL_JoystickClose(probe);
            joysticks_.push_back(joystick);
        }
    }

    bool enumerated_ = false;
    std::vector<Joystick> joysticks_;
};

SdlInputBackend g_SdlInputBackend;
InputBackend* g_InputBackend = &g_SdlInputBackend;

}  // namespace

// Null restores the SDL back end, so GetInputBackend can dereference the pointer unchecked. The
// caller keeps ownership and must keep its object alive while it is set.
void SetInputBackend(InputBackend* backend) { g_InputBackend = backend ? backend : &g_SdlInputBackend; }
InputBackend& GetInputBackend() { return *g_InputBackend; }
