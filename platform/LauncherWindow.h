// The launcher's own window: borderless, cut to a shape, with an OpenGL context of
// its own that Dear ImGui draws the dialog's controls with. It lives only while the
// launcher runs, before the game window exists.
#pragma once
#include <cstdint>
#include <vector>

struct LauncherWindow;

enum class LauncherEventKind : uint8_t {
    MouseDown,  // left button pressed
    MouseUp,    // left button released
    MouseMove,
    Enter,      // the Return key: the dialog's default button
};

// Mouse positions are client pixels; screenX, screenY the same point on the screen,
// taken against where the window stood when the event was made (so that events
// queued behind a move of the window still give the mouse's true position).
struct LauncherEvent {
    LauncherEventKind kind = LauncherEventKind::MouseMove;
    int x = 0;
    int y = 0;
    bool leftHeld = false;
    int screenX = 0;
    int screenY = 0;
};

// Window life. shape holds width x height bytes, top row first, not 0 inside the
// window. The window is centred on the primary display and shown.
LauncherWindow* CreateLauncherWindow(const char* title, int width, int height, const std::vector<uint8_t>& shape);
// Makes the window's context current: GL objects of the dialog are deleted in it.
void MakeLauncherContextCurrent(LauncherWindow* window);
void DestroyLauncherWindow(LauncherWindow* window);
bool IsLauncherWindowShaped(LauncherWindow* window);

// Position on the screen
void GetLauncherWindowPosition(LauncherWindow* window, int& x, int& y);
void MoveLauncherWindow(LauncherWindow* window, int x, int y);

// Per frame: waits up to timeoutMs for input, takes the waiting events up to and
// including the first button change (so that every press and release reaches the
// controls in a frame of its own), hands keys and text to ImGui and returns the
// mouse and Return events. A request to close the window is dropped. Returns true
// when any event came in (the window then needs drawing again).
bool PollLauncherEvents(LauncherWindow* window, int timeoutMs, std::vector<LauncherEvent>& events);
void BeginLauncherFrame(LauncherWindow* window);
void RenderLauncherFrame(LauncherWindow* window);  // draws ImGui's lists into the back buffer
void PresentLauncherFrame(LauncherWindow* window);
