// A display mode as the launcher offers it and the display sets it, and the lists
// the launcher builds from this machine's displays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PlatformDisplayMode;

struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> rates;  // refresh rates in Hz; the first is the one used
};

// Modes compare by width, then height.
bool operator<(const DisplayMode& a, const DisplayMode& b);

extern std::vector<DisplayMode> g_DisplayModes;
extern DisplayMode g_DisplayMode;
extern DisplayMode g_DesktopMode;
extern std::vector<std::string> g_DisplayDeviceNames;

// Filling the lists from the machine
void EnumDisplayDeviceNames();
void EnumDisplayModes();

// The mode list offered for a display's modes: at least 32 bits per pixel and 600
// lines, one entry per size holding each of its rates once, sorted.
std::vector<DisplayMode> BuildDisplayModeList(const std::vector<PlatformDisplayMode>& modes);

// The mode whose shape matches the desktop, for a game in a window: an index into
// modes, 0 when none matches, -1 when there are no modes.
int ChooseWindowMode(const std::vector<DisplayMode>& modes, const DisplayMode& desktop);
