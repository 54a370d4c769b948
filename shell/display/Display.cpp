#include "shell/display/Display.h"

#include "platform/Clock.h"
#include "platform/GlContext.h"
#include "platform/ProcessExit.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/FramePacer.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/MainWindow.h"

#include <GL/gl.h>

DisplayDevice g_DisplayDevice;
PlatformDisplayMode g_FullscreenDevMode;

namespace {

constexpr int kFullscreenBitsPerPixel = 32;

// The window the context was made on: the main loop's mode changes and shutdown
// reach it after g_MainWindow has been cleared.
WindowHandle g_DisplayWindow = nullptr;
bool g_FullscreenSet = false;

void SetFixedState()
{
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Fully transparent texels are never drawn.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 1.0f / 255.0f);
    glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
}

// The first mode of the device of the chosen size in 32 bits per pixel at the chosen
// rate (or one that leaves the rate open); without one, the last mode listed.
bool FindFullscreenMode(int device, int32_t rate, PlatformDisplayMode& found)
{
    std::vector<PlatformDisplayMode> modes = ListDisplayModes(device);
    if (modes.empty()) return false;
    found = modes.back();
    for (const PlatformDisplayMode& mode : modes) {
        if (mode.width == g_DisplayMode.width && mode.height == g_DisplayMode.height &&
            mode.bitsPerPixel == kFullscreenBitsPerPixel && (mode.refreshRate == rate || mode.refreshRate == 0)) {
            found = mode;
            break;
        }
    }
    return true;
}

void SwitchToFullscreen(int device)
{
    int32_t rate = g_DisplayMode.rates.empty() ? 0 : g_DisplayMode.rates.front();
    PlatformDisplayMode mode;
    if (!FindFullscreenMode(device, rate, mode)) return;  // a display without modes keeps the window
    mode.refreshRate = rate;
    g_FullscreenDevMode = mode;
    SetWindowBorderless(g_DisplayWindow, true);
    g_FullscreenSet = EnterFullscreen(g_DisplayWindow, device, g_FullscreenDevMode);
    if (g_FullscreenSet) SetProcessExitHook(ShutdownDisplay);
    if (!g_FullscreenSet) {
        // The display kept its mode: the window still takes the mode's place and size.
        int x = 0, y = 0;
        GetDisplayPosition(device, x, y);
        PlaceWindow(g_DisplayWindow, x, y, mode.width, mode.height);
        ShowPlatformWindow(g_DisplayWindow, true);
    }
    // The viewport follows the size the window really got.
    int width = 0, height = 0;
    GetWindowClientSize(g_DisplayWindow, width, height);
    g_DisplayMode.width = width > 0 ? width : mode.width;
    g_DisplayMode.height = height > 0 ? height : mode.height;
}

}  // namespace

bool InitDisplay(int8_t device, int8_t resolution, int8_t)
{
    g_DisplayWindow = g_MainDC;
    g_FullscreenSet = false;
    g_DisplayDevice = DisplayDevice();
    // A device this machine does not have (as when computer.ini lacks its keys) runs
    // windowed on the default display, so that a context and checked switches exist.
    bool known = device >= 0 && device < DisplayCount();
    if ((device != 0 || resolution != 0) && known) {
        g_DisplayDevice.index = device;
        g_DisplayDevice.name = DisplayName(device);
        g_DisplayDevice.primary = device == 0;
        if (resolution != 0) SwitchToFullscreen(device);
    }

    if (!CreateGlContext(g_MainDC)) return false;
    InitGLExtensions();
    SetFixedState();
    return true;
}

void ShutdownDisplay()
{
    if (g_FullscreenSet) LeaveFullscreen(g_DisplayWindow);
    g_FullscreenSet = false;
    SetProcessExitHook(nullptr);
}

void RestoreDesktopMode()
{
    if (g_DisplayDevice.primary && g_FullscreenSet) LeaveFullscreen(g_DisplayWindow);
}

void ReturnToFullscreen()
{
    if (g_DisplayDevice.name.empty() || !g_DisplayDevice.primary || !g_FullscreenSet) return;
    EnterFullscreen(g_DisplayWindow, g_DisplayDevice.index, g_FullscreenDevMode);
    g_DisplayMode.width = g_FullscreenDevMode.width;
    g_DisplayMode.height = g_FullscreenDevMode.height;
    ShowPlatformWindow(g_DisplayWindow, true);
}

void PresentFrame()
{
    const uint64_t swapStart = ReadPerformanceCounter();
    SwapWindowBuffers(g_MainDC);
    g_FramePacer.AfterSwap(swapStart, g_DisplayMode.rates.empty() ? 0 : g_DisplayMode.rates.front());
}
