// The running display: the chosen mode on the chosen device (or a window), the
// program's one OpenGL context, its extensions and the fixed state all drawing
// assumes.
#pragma once
#include <cstdint>
#include <string>

#include "platform/DisplayModes.h"

// The display the game runs on. Its name is empty when the game runs in a window on
// the default display; the primary flag decides the main loop's mode changes.
struct DisplayDevice {
    std::string name;
    int index = -1;
    bool primary = false;
};

extern DisplayDevice g_DisplayDevice;
extern PlatformDisplayMode g_FullscreenDevMode;  // the full-screen mode set, set again on return

// Set-up and shutdown. device, resolution and rate are GRAPHICS Device, Resolution
// and Frequency; the rate used is the first of g_DisplayMode's rates. False when no
// OpenGL context could be made. While a full-screen mode is set, the process exit
// hook gives the desktop its mode back, however the process ends.
bool InitDisplay(int8_t device, int8_t resolution, int8_t rate);
void ShutdownDisplay();

// The main loop leaves the full-screen mode while the game is in the background
// and sets it again when the game comes back.
void RestoreDesktopMode();
void ReturnToFullscreen();

// Shows the frame drawn into the back buffer; on a display that does not wait for
// its vertical blank, then waits out the rest of the display mode's frame.
void PresentFrame();
