/*
 * Builds SDL events by hand and pushes them into SDL's queue, addressed to the window with
 * keyboard focus. Pushed key events do not change SDL's own keyboard state, so this code keeps a
 * separate table of held keys. InjectKey marks its events, NoteInjectedKeyEvent records the marked
 * ones when they are handed to it, and InjectedKeyHeld reads the result.
 */
#include "platform/EventInjection.h"
#include "platform/InjectedKeys.h"

#include <SDL.h>

namespace {

bool g_InjectedHeld[SDL_NUM_SCANCODES] = {};

// Without a focused window the events carry window ID 0.
Uint32 FocusedWindowId()
{
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window ? SDL_GetWindowID(window) : 0;
}

}  // namespace

void InjectMouseMove(int x, int y, bool leftHeld)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = FocusedWindowId();
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&event);
}

void InjectMouseButton(int x, int y, bool pressed)
{
    SDL_Event event = {};
    event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = FocusedWindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void InjectKey(InjectedKey key, bool pressed)
{
    // Indexed by InjectedKey, so both lists must keep the same order: Space is 3 in each.
    static const SDL_Scancode kScancodes[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB,
                                              SDL_SCANCODE_SPACE,  SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,
                                              SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,  SDL_SCANCODE_A,
                                              SDL_SCANCODE_D,      SDL_SCANCODE_G,      SDL_SCANCODE_T};
    SDL_Event event = {};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = FocusedWindowId();
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = kScancodes[static_cast<int>(key)];
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    // The otherwise unused field carries the mark that tells these events from real key presses.
    event.key.keysym.unused = kInjectedKeyMarker;
    SDL_PushEvent(&event);
}

void InjectText(const char* text)
{
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = FocusedWindowId();
    // Text longer than the event's fixed array is cut off, still with its terminator.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void InjectCloseRequest()
{
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = FocusedWindowId();
    SDL_PushEvent(&event);
    // Both events are pushed, so a loop that watches either one sees the request.
    event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void NoteInjectedKeyEvent(const SDL_Event& event)
{
    // The type comes first because the key fields share a union with other events' data.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    if (event.key.keysym.unused != kInjectedKeyMarker) return;
    const int code = event.key.keysym.scancode;
    // The key counts as held from here on, not from the InjectKey call.
    if (code >= 0 && code < SDL_NUM_SCANCODES) g_InjectedHeld[code] = event.type == SDL_KEYDOWN;
}

bool InjectedKeyHeld(int sdlScancode)
{
    return sdlScancode >= 0 && sdlScancode < SDL_NUM_SCANCODES && g_InjectedHeld[sdlScancode];
}
