/*
 * Takes the program from the machine check to its exit code. The main loop empties the window
 * message queue first and runs a frame only when no message waits, passing the measured time to
 * UpdateGameState. The loop ends on a quit message or when a state returns false. In the
 * background, frames go on only during a network session; otherwise the desktop mode is restored
 * and the loop just sleeps and polls.
 */
#include "shell/WinMain.h"

#include "net/NetClient.h"
#include "net/NetRole.h"
#include "net/NetServer.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SystemServices.h"
#include "shell/AppInit.h"
#include "shell/ComputerIni.h"
#include "shell/Controllers.h"
#include "shell/Display.h"
#include "shell/GameState.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"

#include <cstring>

namespace {

constexpr uint32_t kBackgroundSessionSleepMs = 20;
constexpr uint32_t kBackgroundSleepMs = 100;

void CloseNetworkSession()
{
    if (g_NetRole == kNetRoleHost) g_NetServer.Close();
    else if (g_NetRole == kNetRoleClient) g_NetClient.Close();
}

}  // namespace

const char* SlowMachineMessage(int bits)
{
    if (bits == 0) return nullptr;
    // The lowest set bit wins: 6 (2 + 4) reports low memory, and 8 alone gets the general message.
    if (bits & 1) return "Very old computer";
    if (bits & 2) return "Very low memory";
    if (bits & 4) return "It is not a 3D card";
    return "Slow machine";
}

int WinMain()
{
    if (const char* message = SlowMachineMessage(GetSlowMachineBits())) {
        ShowSystemMessageBox("SORRY", message);
        return 1;
    }
    // Kept so that the user's setting can be put back at exit. The early return above comes before
    // the change and has nothing to restore.
    bool screenSaverWasActive = IsScreenSaverActive();
    SetScreenSaverActive(false);
    SeedRandom(GetTickCount());

    g_ComputerIni.SetFile("computer.ini");
    g_ComputerIni.Load();
    ShowLauncher();

    g_MainWindow = CreateMainWindow();
    g_MainDC = g_MainWindow;
    ClearControllerState(g_Controllers[0]);
    ClearControllerState(g_Controllers[1]);
    AppInit();

    bool running = true;
    uint64_t frequency = PerformanceFrequency();
    // Read after AppInit, so that start-up time does not count towards the first frame.
    uint64_t lastCounter = ReadPerformanceCounter();
    ShowMouseCursor(false);
    memset(g_TypedChars, 0, sizeof g_TypedChars);
    bool desktopRestored = false;
    int exitCode = 0;

    while (running) {
        if (PeekWindowMessage()) {
            WindowMessage message;
            running = GetWindowMessage(message);
            // A quit message brings its own exit code; when a state ends the loop, the code stays
            // 0.
            if (!running) exitCode = static_cast<int>(message.wParam);
            DispatchWindowMessage(g_MainWindow, message);
            continue;
        }
        bool foreground = IsForegroundWindow(g_MainWindow);
        if (foreground || g_NetRole != kNetRoleNone) {
            if (g_NetRole != kNetRoleNone && !foreground) SleepMilliseconds(kBackgroundSessionSleepMs);
            KeepDisplayAwake();
            if (desktopRestored) {
                ReturnToFullscreen();
                desktopRestored = false;
            }
            uint64_t counter = ReadPerformanceCounter();
            // The subtraction is done in whole ticks and only the small difference is converted,
            // which keeps precision: 166,667 ticks at 10,000,000 per second give about 0.0167.
            float dt = static_cast<float>(static_cast<long double>(counter - lastCounter) / frequency);
            lastCounter = counter;
            running = UpdateGameState(dt);
        } else {
            if (!desktopRestored) {
                RestoreDesktopMode();
                desktopRestored = true;
            }
            SleepMilliseconds(kBackgroundSleepMs);
            // Restarting the measurement on each pass keeps the pause out of the first dt after
            // the window returns to the front.
            lastCounter = ReadPerformanceCounter();
        }
    }

    // The handle is kept here because the global is cleared before shutdown, while the window
    // itself is destroyed last.
    WindowHandle window = g_MainWindow;
    g_MainDC = nullptr;
    g_MainWindow = nullptr;
    // A session still open is closed before shutdown frees what its threads write.
    CloseNetworkSession();
    AppShutdown();
    g_ComputerIni.Save("computer.ini");
    SetScreenSaverActive(screenSaverWasActive);
    DestroyPlatformWindow(window);
    return exitCode;
}
