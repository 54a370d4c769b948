// The game window and its message queue: SDL events become window messages that
// the main loop takes one per turn and hands to the window procedure.
#pragma once
#include <cstdint>

struct PlatformWindow;
using WindowHandle = PlatformWindow*;

enum class WindowMessageKind : uint8_t {
    None,
    Close,         // the user asked the window to close
    Destroy,
    Paint,
    Char,          // a typed character, wParam = its Latin-1 code
    FocusGained,
    FocusLost,
    Quit,          // ends the message loop
    Other,
};

struct WindowMessage {
    WindowMessageKind kind = WindowMessageKind::None;
    uint32_t wParam = 0;
};

using WindowProcedure = intptr_t (*)(WindowHandle window, const WindowMessage& message);

// Window life
WindowHandle CreatePlatformWindow(const char* title, int width, int height, bool opengl);
void DestroyPlatformWindow(WindowHandle window);
void SetWindowProcedure(WindowProcedure procedure);
// Places the window so that its client area is at (x, y) with the given size.
void PlaceWindow(WindowHandle window, int x, int y, int width, int height);
void SetWindowBorderless(WindowHandle window, bool borderless);
void ShowPlatformWindow(WindowHandle window, bool visible);
// Raises the window and gives it the input focus (an X server without a window
// manager gives focus to nobody by itself).
void TakeInputFocus(WindowHandle window);
bool IsForegroundWindow(WindowHandle window);
void GetWindowClientSize(WindowHandle window, int& width, int& height);
void GetScreenSize(int& width, int& height);
void ShowMouseCursor(bool visible);

// Message queue
bool PeekWindowMessage();
// Takes the next message (waiting for one); false when it is Quit.
bool GetWindowMessage(WindowMessage& message);
intptr_t DispatchWindowMessage(WindowHandle window, const WindowMessage& message);
void PostQuitMessage(int exitCode);
// Puts a message at the end of the queue (tests and the platform itself).
void PostWindowMessage(const WindowMessage& message);

// Turns UTF-8 text input into Latin-1 characters; code points above 255 are
// dropped. Returns the number of characters written (at most capacity).
int DecodeTextInput(const char* utf8, uint8_t* out, int capacity);
