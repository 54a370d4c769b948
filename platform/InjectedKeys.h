// Keys that the event injection put into the queue: SDL keeps its keyboard state
// only for keys that the window system reported, so the window layer notes each
// injected key event as it takes it from the queue, and the keyboard reads the
// keys held that way beside the real ones.
#pragma once

union SDL_Event;

// The marker an injected key event carries in its keysym's spare field.
constexpr unsigned kInjectedKeyMarker = 0x444E56u;

// Called by the window layer for every event it takes from the queue.
void NoteInjectedKeyEvent(const SDL_Event& event);
// Whether an injected key of that SDL scancode is held.
bool InjectedKeyHeld(int sdlScancode);
