/*
 * Runs the program one turn at a time: a quit signal, a window message, a game frame or a
 * background sleep. A turn that handles a message draws no frame, so waiting messages drain first,
 * and the time they take goes into the next frame's dt because lastCounter_ is left alone.
 */
#include "app/MainLoop.h"

#include "shell/session/NetRole.h"
#include "platform/Clock.h"
#include "platform/QuitSignals.h"
#include "platform/SystemServices.h"
#include "platform/Window.h"
#include "shell/display/Display.h"
#include "shell/GameState.h"
#include "shell/display/MainWindow.h"

namespace {

constexpr uint32_t kBackgroundSessionSleepMs = 20;
constexpr uint32_t kBackgroundSleepMs = 100;

bool GameWindowIsForeground() { return IsForegroundWindow(g_MainWindow); }

}  // namespace

MainLoop::MainLoop()
    : isForeground(GameWindowIsForeground), frequency_(PerformanceFrequency()), lastCounter_(ReadPerformanceCounter())
{
}

void MainLoop::Turn()
{
    // A quit signal ends the loop as the menus' quit does.
    if (QuitSignalReceived()) {
        running_ = false;
        return;
    }
    if (PeekWindowMessage()) {
        WindowMessage message;
        // A false return means quit: the loop ends with the message's wParam as exit code.
        running_ = GetWindowMessage(message);
        if (!running_) exitCode_ = static_cast<int>(message.wParam);
        DispatchWindowMessage(g_MainWindow, message);
        return;
    }
    bool foreground = isForeground();
    if (foreground || g_NetRole != kNetRoleNone) {
        if (g_NetRole != kNetRoleNone && !foreground) SleepMilliseconds(kBackgroundSessionSleepMs);
        KeepDisplayAwake();
        if (desktopRestored_) {
            ReturnToFullscreen();
            desktopRestored_ = false;
        }
        uint64_t counter = ReadPerformanceCounter();
        // Ticks over ticks per second: 160,000 ticks at 10,000,000 a second give 0.016 s.
        float dt = static_cast<float>(static_cast<long double>(counter - lastCounter_) / frequency_);
        lastCounter_ = counter;
        running_ = UpdateGameState(dt);
    } else {
        if (!desktopRestored_) {
            RestoreDesktopMode();
            desktopRestored_ = true;
        }
        SleepMilliseconds(kBackgroundSleepMs);
        // Moves the clock along while idle, so the first frame back does not receive the whole
        // absence as one step.
        lastCounter_ = ReadPerformanceCounter();
    }
}
