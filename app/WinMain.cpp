/*
 * Carries the program from the first machine check to the exit code. It reads g_QuickStart, so the
 * command line has to be parsed before WinMain is called. Each later stage relies on the earlier
 * ones, and each early return undoes what was begun up to that point, including the screen saver
 * setting once that has been changed.
 */
#include "app/WinMain.h"

#include "net/NetClient.h"
#include "shell/session/NetRole.h"
#include "net/NetServer.h"
#include "platform/Clock.h"
#include "platform/QuitSignals.h"
#include "platform/Random.h"
#include "platform/SystemServices.h"
#include "app/AppInit.h"
#include "shell/settings/ComputerIni.h"
#include "shell/input/Controllers.h"
#include "shell/launcher/Launcher.h"
#include "app/MainLoop.h"
#include "app/QuickStart.h"
#include "shell/display/Display.h"
#include "shell/display/MainWindow.h"

#include <cstdio>
#include <cstring>

namespace {

void CloseNetworkSession()
{
    if (g_NetRole == kNetRoleHost) g_NetServer.Close();
    else if (g_NetRole == kNetRoleClient) g_NetClient.Close();
}

}  // namespace

const char* SlowMachineMessage(int bits)
{
    if (bits == 0) return nullptr;
    // The lowest set bit wins: 6 gives "Very low memory", while 8 alone falls through to "Slow
    // machine".
    if (bits & 1) return "Very old computer";
    if (bits & 2) return "Very low memory";
    if (bits & 4) return "It is not a 3D card";
    return "Slow machine";
}

int WinMain()
{
    // Comes first so that an interrupt during the launcher is noticed by the check after it.
    InstallQuitSignals();
    if (!OpenDisplayConnection()) {
        fprintf(stderr, "dunaveer: cannot open the display (%s); the game needs an X server: set DISPLAY, or run it "
                        "under xvfb-run\n", DisplayConnectionError());
        return 1;
    }
    if (const char* message = SlowMachineMessage(GetSlowMachineBits())) {
        ShowSystemMessageBox("SORRY", message);
        return 1;
    }
    // Remembered because every return from here on has to put the user's setting back.
    bool screenSaverWasActive = IsScreenSaverActive();
    SetScreenSaverActive(false);
    SeedRandom(GetTickCount());

    LoadComputerIni();
    if (!g_QuickStart.active) ShowLauncher();
    if (QuitSignalReceived()) {  // interrupted in the launcher: nothing else was started
        SetScreenSaverActive(screenSaverWasActive);
        return 0;
    }

    g_MainWindow = CreateMainWindow();
    if (!g_MainWindow) {
        fprintf(stderr, "dunaveer: cannot create the game window (%s)\n", DisplayConnectionError());
        SetScreenSaverActive(screenSaverWasActive);
        return 1;
    }
    g_MainDC = g_MainWindow;
    ClearControllerState(g_Controllers[0]);
    ClearControllerState(g_Controllers[1]);
    if (!AppInit()) {
        fprintf(stderr, "dunaveer: the display gave no OpenGL context (%s)\n", DisplayConnectionError());
        ShutdownDisplay();
        DestroyPlatformWindow(g_MainWindow);
        g_MainWindow = g_MainDC = nullptr;
        SetScreenSaverActive(screenSaverWasActive);
        return 1;
    }

    // Built after AppInit because its constructor reads the clock; built earlier, the first
    // frame's dt would include the loading time.
    MainLoop loop;
    ShowMouseCursor(false);
    memset(g_TypedChars, 0, sizeof g_TypedChars);
    while (loop.Running()) loop.Turn();

    // The handle is kept in a local because the globals are cleared before shutdown, while the
    // window itself is destroyed after the display has closed.
    WindowHandle window = g_MainWindow;
    g_MainDC = nullptr;
    g_MainWindow = nullptr;
    // A session still open is closed before shutdown frees what its threads write.
    CloseNetworkSession();
    AppShutdown();
    g_ComputerIni.Save("computer.ini");
    SetScreenSaverActive(screenSaverWasActive);
    DestroyPlatformWindow(window);
    return loop.ExitCode();
}
