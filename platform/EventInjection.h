// Input events put into the queue as if the user had made them, so that tests can
// drive windows under a virtual X server. Positions are client pixels of the
// window that has the input focus.
#pragma once

enum class InjectedKey { Return, Escape, Tab, Space, Up, Down, Left, Right, A, D, G, T };

void InjectMouseMove(int x, int y, bool leftHeld);
void InjectMouseButton(int x, int y, bool pressed);
void InjectKey(InjectedKey key, bool pressed);
// Characters typed, as the text input of the focused window receives them.
void InjectText(const char* text);
// The window manager's close request (Alt+F4 or the close box).
void InjectCloseRequest();
