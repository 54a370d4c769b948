// A display mode as the launcher offers it and the display sets it.
#pragma once
#include <cstdint>
#include <vector>

struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> rates;  // refresh rates in Hz; the first is the one used
};

extern std::vector<DisplayMode> g_DisplayModes;
extern DisplayMode g_DisplayMode;
extern DisplayMode g_DesktopMode;
