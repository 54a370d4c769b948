/*
 * Turns the platform's raw display modes into a sorted list of sizes, and picks from such a list
 * the size for a game in a window. EnumDisplayModes asks display 0 for its desktop mode and its
 * modes and passes the modes through BuildDisplayModeList. ChooseWindowMode relies on the
 * ascending order left there, as it takes the last entry for the largest.
 */
#include "shell/display/DisplayMode.h"

#include "platform/DisplayModes.h"

#include <algorithm>
#include <cmath>

std::vector<DisplayMode> g_DisplayModes;
DisplayMode g_DisplayMode;
DisplayMode g_DesktopMode;
std::vector<std::string> g_DisplayDeviceNames;

namespace {

constexpr int kMinimumBitsPerPixel = 32;
constexpr int kMinimumHeight = 600;
// Against a 16:9 desktop (1.78), 16:10 (1.60) differs by 0.18 and matches; 4:3 (1.33) differs by
// 0.44 and does not.
constexpr float kShapeTolerance = 0.2f;

float Shape(const DisplayMode& mode) { return static_cast<float>(mode.width) / static_cast<float>(mode.height); }

}  // namespace

bool operator<(const DisplayMode& a, const DisplayMode& b)
{
    return a.width != b.width ? a.width < b.width : a.height < b.height;
}

void EnumDisplayDeviceNames()
{
    g_DisplayDeviceNames.clear();
    for (int display = 0; display < DisplayCount(); ++display) g_DisplayDeviceNames.push_back(DisplayName(display));
}

void EnumDisplayModes()
{
    // Reset first, so a failed query leaves height 0, which ChooseWindowMode answers with index 0
    // instead of dividing by it.
    g_DesktopMode = DisplayMode();
    PlatformDisplayMode desktop;
    if (GetDesktopDisplayMode(0, desktop)) {
        g_DesktopMode.width = desktop.width;
        g_DesktopMode.height = desktop.height;
        g_DesktopMode.rates.push_back(desktop.refreshRate);
    }
    g_DisplayModes = BuildDisplayModeList(ListDisplayModes(0));
}

std::vector<DisplayMode> BuildDisplayModeList(const std::vector<PlatformDisplayMode>& modes)
{
    std::vector<DisplayMode> list;
    for (const PlatformDisplayMode& mode : modes) {
        if (mode.bitsPerPixel < kMinimumBitsPerPixel || mode.height < kMinimumHeight) continue;
        auto same = std::find_if(list.begin(), list.end(), [&](const DisplayMode& entry) {
            return entry.width == mode.width && entry.height == mode.height;
        });
        if (same == list.end()) {
            DisplayMode entry;
            entry.width = mode.width;
            entry.height = mode.height;
            entry.rates.push_back(mode.refreshRate);
            list.push_back(entry);
        } else if (std::find(same->rates.begin(), same->rates.end(), mode.refreshRate) == same->rates.end()) {
            // Several pixel formats of one size and rate would list the rate more than once.
            same->rates.push_back(mode.refreshRate);
        }
    }
    std::stable_sort(list.begin(), list.end());
    // The lowest rate ends up in front.
    for (DisplayMode& entry : list) std::sort(entry.rates.begin(), entry.rates.end());
    return list;
}

int ChooseWindowMode(const std::vector<DisplayMode>& modes, const DisplayMode& desktop)
{
    if (modes.empty()) return -1;
    if (desktop.height == 0) return 0;
    const int count = static_cast<int>(modes.size());
    const float desktopShape = static_cast<float>(desktop.width) / static_cast<float>(desktop.height);
    const DisplayMode& largest = modes.back();
    // The search spreads from the middle, k upwards and j downwards. With 5 modes it tries 2, then
    // 3 and 1, then 4 and 0; with 4 it stops at 1, and index 0 is the fallback anyway.
    int k = count / 2;
    int j = count / 2;
    while (k < count) {
        const DisplayMode& mode = modes[k];
        if (mode.width < largest.width && mode.height < largest.height &&
            std::fabs(Shape(mode) - desktopShape) < kShapeTolerance)
            return k;
        // Going down, the shape alone decides, so a lone mode that fails the size test above can
        // still match here.
        if (j >= 0 && std::fabs(Shape(modes[j]) - desktopShape) < kShapeTolerance) return j;
        ++k;
        --j;
    }
    return 0;
}
