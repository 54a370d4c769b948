#include "platform/DisplayModes.h"

#include "platform/SdlVideo.h"

#include <SDL.h>

SDL_Window* SdlWindowOf(WindowHandle window);

namespace {

PlatformDisplayMode FromSdl(const SDL_DisplayMode& sdlMode)
{
    PlatformDisplayMode mode;
    mode.width = sdlMode.w;
    mode.height = sdlMode.h;
    mode.bitsPerPixel = SDL_BYTESPERPIXEL(sdlMode.format) * 8;
    mode.refreshRate = sdlMode.refresh_rate;
    return mode;
}

bool IsUsable(const SDL_DisplayMode& sdlMode) { return sdlMode.w > 0 && sdlMode.h > 0 && sdlMode.format != 0; }

// The listed mode closest to the one wanted; a display that lists none at the first
// query is asked once more.
bool ClosestDisplayMode(int display, const SDL_DisplayMode& wanted, SDL_DisplayMode& closest)
{
    if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) return true;
    SDL_GetNumDisplayModes(display);
    if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) return true;
    // The list offered the desktop mode in place of the ones the display did not give.
    return SDL_GetDesktopDisplayMode(display, &closest) == 0 && closest.w == wanted.w && closest.h == wanted.h;
}

}  // namespace

int DisplayCount()
{
    if (!EnsureSdlVideo()) return 0;
    int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

std::string DisplayName(int display)
{
    if (!EnsureSdlVideo()) return std::string();
    const char* name = SDL_GetDisplayName(display);
    return name ? name : "";
}

bool GetDisplayPosition(int display, int& x, int& y)
{
    SDL_Rect bounds;
    if (!EnsureSdlVideo() || SDL_GetDisplayBounds(display, &bounds) != 0) return false;
    x = bounds.x;
    y = bounds.y;
    return true;
}

bool GetDesktopDisplayMode(int display, PlatformDisplayMode& mode)
{
    SDL_DisplayMode sdlMode;
    if (!EnsureSdlVideo() || SDL_GetDesktopDisplayMode(display, &sdlMode) != 0) return false;
    mode = FromSdl(sdlMode);
    return true;
}

std::vector<PlatformDisplayMode> ListDisplayModes(int display)
{
    std::vector<PlatformDisplayMode> modes;
    if (!EnsureSdlVideo()) return modes;
    // An X server busy with another client's mode change can answer with no modes
    // at all; SDL keeps no empty answer, so a second query asks the server again.
    for (int attempt = 0; attempt < 2 && modes.empty(); ++attempt) {
        int count = SDL_GetNumDisplayModes(display);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode sdlMode;
            if (SDL_GetDisplayMode(display, i, &sdlMode) == 0 && IsUsable(sdlMode)) modes.push_back(FromSdl(sdlMode));
        }
    }
    SDL_DisplayMode desktop;
    if (modes.empty() && SDL_GetDesktopDisplayMode(display, &desktop) == 0 && IsUsable(desktop))
        modes.push_back(FromSdl(desktop));
    return modes;
}

bool EnterFullscreen(WindowHandle window, int display, const PlatformDisplayMode& mode)
{
    SDL_Window* sdlWindow = SdlWindowOf(window);
    if (!sdlWindow) return false;
    // The main loop itself gives the desktop back when the game loses the foreground.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_DisplayMode wanted = {};
    SDL_DisplayMode closest;
    wanted.w = mode.width;
    wanted.h = mode.height;
    wanted.refresh_rate = mode.refreshRate;
    if (!ClosestDisplayMode(display, wanted, closest)) return false;
    if (mode.refreshRate == 0) closest.refresh_rate = 0;
    int x = 0;
    int y = 0;
    GetDisplayPosition(display, x, y);
    SDL_SetWindowPosition(sdlWindow, x, y);
    if (SDL_SetWindowDisplayMode(sdlWindow, &closest) != 0) return false;
    return SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) == 0;
}

void LeaveFullscreen(WindowHandle window)
{
    if (SDL_Window* sdlWindow = SdlWindowOf(window)) SDL_SetWindowFullscreen(sdlWindow, 0);
}

bool IsWindowFullscreen(WindowHandle window)
{
    SDL_Window* sdlWindow = SdlWindowOf(window);
    return sdlWindow && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0;
}
