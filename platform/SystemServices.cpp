#include "platform/SystemServices.h"

#include "platform/SdlVideo.h"

#include <SDL.h>

namespace {

const char* g_ConnectionError = nullptr;

}  // namespace

bool OpenDisplayConnection()
{
    g_ConnectionError = nullptr;
    if (!EnsureSdlVideo()) return false;
    // Without a display server SDL falls back to drawing nowhere, where the game
    // would run unseen and never get the input focus; only a driver asked for by
    // name (SDL_VIDEODRIVER) may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_ConnectionError = "no X server or Wayland display found";
        return false;
    }
    return true;
}

const char* DisplayConnectionError()
{
    if (g_ConnectionError) return g_ConnectionError;
    const char* error = SDL_GetError();
    return error && *error ? error : "no display";
}

int GetSlowMachineBits() { return 0; }

bool IsScreenSaverActive() { return EnsureSdlVideo() && SDL_IsScreenSaverEnabled(); }

void SetScreenSaverActive(bool active)
{
    if (!EnsureSdlVideo()) return;
    if (active) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

// With the screen saver off SDL already keeps the display from blanking; this
// repeats it every frame the way the game asks for it.
void KeepDisplayAwake()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

void ShowSystemMessageBox(const char* caption, const char* text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr);
}
