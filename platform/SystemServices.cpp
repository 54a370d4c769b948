#include "platform/SystemServices.h"

#include "platform/SdlVideo.h"

#include <SDL.h>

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
