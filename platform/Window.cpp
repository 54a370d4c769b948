/*
 * Wraps an SDL window in a handle and turns SDL events into messages on a queue of its own.
 * PeekWindowMessage moves at most one SDL event across without waiting, GetWindowMessage waits
 * until there is a message, and DispatchWindowMessage passes one to the registered procedure.
 * Posted messages join the same queue, so they are seen in order with the translated ones. No lock
 * guards the queue, so posting and taking belong on one thread.
 */
#include "platform/Window.h"
#include "platform/InjectedKeys.h"

#include "platform/SdlVideo.h"

#include <SDL.h>

#include <deque>

struct PlatformWindow {
    SDL_Window* sdlWindow = nullptr;
};

SDL_Window* SdlWindowOf(WindowHandle window) { return window ? window->sdlWindow : nullptr; }

namespace {

WindowProcedure g_Procedure = nullptr;
std::deque<WindowMessage> g_Queue;

void Post(WindowMessageKind kind, uint32_t wParam = 0)
{
    WindowMessage message;
    message.kind = kind;
    message.wParam = wParam;
    g_Queue.push_back(message);
}

// Turns one SDL event into the window messages it stands for.
void Translate(const SDL_Event& event)
{
    // Each path posts at least one message, Other if nothing fits. GetWindowMessage relies on this
    // to end its wait after any SDL event.
    switch (event.type) {
    case SDL_QUIT:
        Post(WindowMessageKind::Close);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // When the last window closes, SDL normally sends SDL_QUIT as well, so one click can queue
        // Close twice.
        case SDL_WINDOWEVENT_CLOSE: Post(WindowMessageKind::Close); break;
        case SDL_WINDOWEVENT_EXPOSED: Post(WindowMessageKind::Paint); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Post(WindowMessageKind::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Post(WindowMessageKind::FocusLost); break;
        default: Post(WindowMessageKind::Other); break;
        }
        break;
    case SDL_TEXTINPUT: {
        uint8_t chars[SDL_TEXTINPUTEVENT_TEXT_SIZE];
        // One event can carry several characters, each posted as its own Char. Text with nothing
        // in Latin-1, such as a lone euro sign, gives count 0 and is posted as Other.
        int count = DecodeTextInput(event.text.text, chars, sizeof chars);
        for (int i = 0; i < count; ++i) Post(WindowMessageKind::Char, chars[i]);
        if (count == 0) Post(WindowMessageKind::Other);
        break;
    }
    case SDL_KEYDOWN:
        // Backspace, Enter and Escape produce no text input but reach the queue as the
        // characters 8, 13 and 27.
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: Post(WindowMessageKind::Char, 8); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Post(WindowMessageKind::Char, 13); break;
        case SDLK_ESCAPE: Post(WindowMessageKind::Char, 27); break;
        // Printable keys end up here as Other; their characters arrive separately through
        // SDL_TEXTINPUT, so posting Char here too would double them.
        default: Post(WindowMessageKind::Other); break;
        }
        break;
    default:
        Post(WindowMessageKind::Other);
        break;
    }
}

void PumpOne()
{
    // A new SDL event is taken only when the queue is empty, so all messages of one event are
    // delivered before the next is translated.
    if (!g_Queue.empty() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        NoteInjectedKeyEvent(event);
        Translate(event);
    }
}

}  // namespace

WindowHandle CreatePlatformWindow(const char* title, int width, int height, bool opengl)
{
    if (!EnsureSdlVideo()) return nullptr;
    // The window starts hidden and appears only through ShowPlatformWindow, which lets the caller
    // place it first.
    Uint32 flags = SDL_WINDOW_HIDDEN | (opengl ? SDL_WINDOW_OPENGL : 0);
    if (opengl) {
        // On X11 the visual is chosen with the window, so the context's needs go first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    }
    // A zero or negative size is raised to 1.
    SDL_Window* sdlWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                             width > 0 ? width : 1, height > 0 ? height : 1, flags);
    if (!sdlWindow) return nullptr;
    // SDL sends SDL_TEXTINPUT events only while text input is on, and Translate makes typed
    // characters from them.
    SDL_StartTextInput();
    // The caller owns the handle and must release it with DestroyPlatformWindow, which destroys
    // the SDL window too.
    auto* window = new PlatformWindow;
    window->sdlWindow = sdlWindow;
    return window;
}

void DestroyPlatformWindow(WindowHandle window)
{
    if (!window) return;
    SDL_DestroyWindow(window->sdlWindow);
    delete window;
}

void SetWindowProcedure(WindowProcedure procedure) { g_Procedure = procedure; }

void PlaceWindow(WindowHandle window, int x, int y, int width, int height)
{
    if (!window) return;
    SDL_SetWindowSize(window->sdlWindow, width, height);
    SDL_SetWindowPosition(window->sdlWindow, x, y);
}

void SetWindowBorderless(WindowHandle window, bool borderless)
{
    if (window) SDL_SetWindowBordered(window->sdlWindow, borderless ? SDL_FALSE : SDL_TRUE);
}

void ShowPlatformWindow(WindowHandle window, bool visible)
{
    if (!window) return;
    if (visible) SDL_ShowWindow(window->sdlWindow);
    else SDL_HideWindow(window->sdlWindow);
}

void TakeInputFocus(WindowHandle window)
{
    if (!window) return;
    SDL_RaiseWindow(window->sdlWindow);
    SDL_SetWindowInputFocus(window->sdlWindow);
    // Collects the events the display has sent so far, so that SDL's focus state can catch up.
    // They stay in SDL's queue for PumpOne or GetWindowMessage to translate.
    SDL_PumpEvents();
}

bool IsForegroundWindow(WindowHandle window)
{
    if (!window) return false;
    SDL_Window* focused = SDL_GetKeyboardFocus();
    // If SDL names a focused window, that decides. The window's own focus flag is asked only when
    // SDL names none.
    if (focused) return focused == window->sdlWindow;
    return (SDL_GetWindowFlags(window->sdlWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void GetWindowClientSize(WindowHandle window, int& width, int& height)
{
    // Zeroed first, so a null window gives 0 by 0.
    width = height = 0;
    if (window) SDL_GetWindowSize(window->sdlWindow, &width, &height);
}

void GetScreenSize(int& width, int& height)
{
    SDL_DisplayMode mode;
    // Uses the desktop mode of display 0, or 640 by 480 when video cannot start or the mode cannot
    // be read.
    if (EnsureSdlVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = 640;
        height = 480;
    }
}

void ShowMouseCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

bool PeekWindowMessage()
{
    PumpOne();
    return !g_Queue.empty();
}

bool GetWindowMessage(WindowMessage& message)
{
    while (g_Queue.empty()) {
        // Without video no event can arrive, so the caller gets Quit instead of waiting forever.
        // Messages already queued are still delivered first, as this is reached only with an empty
        // queue.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            message.kind = WindowMessageKind::Quit;
            return false;
        }
        SDL_Event event;
        // The wait is cut into 100 ms slices so that the video check above is repeated.
        if (SDL_WaitEventTimeout(&event, 100)) Translate(event);
    }
    // Quit is copied out as well before false is returned, so the caller can read the exit code
    // from wParam.
    message = g_Queue.front();
    g_Queue.pop_front();
    return message.kind != WindowMessageKind::Quit;
}

intptr_t DispatchWindowMessage(WindowHandle window, const WindowMessage& message)
{
    return g_Procedure ? g_Procedure(window, message) : 0;
}

// Quit joins the end of the queue, so messages posted earlier are still handled before the loop
// ends.
void PostQuitMessage(int exitCode) { Post(WindowMessageKind::Quit, static_cast<uint32_t>(exitCode)); }

void PostWindowMessage(const WindowMessage& message) { g_Queue.push_back(message); }

int DecodeTextInput(const char* utf8, uint8_t* out, int capacity)
{
    int count = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (p && *p && count < capacity) {
        uint32_t code = 0;
        int extra = 0;
        // The lead byte gives the top bits and the number of continuation bytes. For C3 A9 the
        // code starts as 3 with extra 1, then becomes (3 << 6) | 0x29 = 0xE9, written as one byte.
        // E2 82 AC gives 0x20AC and is dropped. A byte that cannot start a character is skipped.
        if (*p < 0x80) { code = *p; }
        else if ((*p & 0xE0) == 0xC0) { code = *p & 0x1F; extra = 1; }
        else if ((*p & 0xF0) == 0xE0) { code = *p & 0x0F; extra = 2; }
        else if ((*p & 0xF8) == 0xF0) { code = *p & 0x07; extra = 3; }
        else { ++p; continue; }
        ++p;
        bool valid = true;
        for (int i = 0; i < extra; ++i) {
            // The terminating zero is no continuation byte, so text cut off inside a character
            // stops here without reading past its end. The byte that broke the sequence is not
            // consumed: C3 41 still yields 'A'.
            if ((*p & 0xC0) != 0x80) { valid = false; break; }
            code = (code << 6) | (*p & 0x3F);
            ++p;
        }
        if (valid && code <= 0xFF) out[count++] = static_cast<uint8_t>(code);
    }
    return count;
}
