// The displays of this machine and their modes, and full-screen switching of a
// window on one of them. Display 0 is the primary display.
#pragma once
#include <string>
#include <vector>

#include "platform/Window.h"

struct PlatformDisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // bytes per pixel x 8: X11's 24-bit depth in 32-bit pixels gives 32
    int refreshRate = 0;   // Hz, 0 when unknown
};

// Displays
int DisplayCount();
std::string DisplayName(int display);
bool GetDisplayPosition(int display, int& x, int& y);

// Modes
bool GetDesktopDisplayMode(int display, PlatformDisplayMode& mode);
// A display that lists no usable mode offers its desktop mode.
std::vector<PlatformDisplayMode> ListDisplayModes(int display);

// Full screen: the window covers the display in the given mode (refresh 0 lets the
// driver choose); leaving full screen gives the display its desktop mode back.
bool EnterFullscreen(WindowHandle window, int display, const PlatformDisplayMode& mode);
void LeaveFullscreen(WindowHandle window);
bool IsWindowFullscreen(WindowHandle window);
