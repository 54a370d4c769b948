/*
 * Holds the context made last in g_Context and maps window handles to SDL windows through
 * SdlWindowOf. Creation also makes the context current on the calling thread, which later GL calls
 * rely on.
 */
#include "platform/GlContext.h"

#include <SDL.h>

SDL_Window* SdlWindowOf(WindowHandle window);

namespace {

SDL_GLContext g_Context = nullptr;

}  // namespace

bool CreateGlContext(WindowHandle window)
{
    SDL_Window* sdlWindow = SdlWindowOf(window);
    if (!sdlWindow) return false;
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) return false;
    g_Context = context;
    SDL_GL_MakeCurrent(sdlWindow, context);
    // Interval 0 makes swaps return without waiting for the vertical retrace.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void DestroyGlContext()
{
    if (!g_Context) return;
    // The context is released from the thread before it is deleted.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    SDL_GL_DeleteContext(g_Context);
    g_Context = nullptr;
}

namespace {
PresentHook g_PresentHook = nullptr;
}

void SetPresentHook(PresentHook hook) { g_PresentHook = hook; }

void SwapWindowBuffers(WindowHandle window)
{
    if (g_PresentHook) g_PresentHook();
    if (SDL_Window* sdlWindow = SdlWindowOf(window)) SDL_GL_SwapWindow(sdlWindow);
}

void* GetGlProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }
