// The program's one OpenGL compatibility context, made on the game window.
#pragma once
#include "platform/Window.h"

bool CreateGlContext(WindowHandle window);
// Deletes the context made last, before its window is destroyed. The game keeps its
// context for the whole run; tests that make one window after another call this.
void DestroyGlContext();
void SwapWindowBuffers(WindowHandle window);
// Tests look at each finished frame: the hook runs just before the buffers swap,
// with the context current and the frame in the back buffer. Null removes it.
using PresentHook = void (*)();
void SetPresentHook(PresentHook hook);
void* GetGlProcAddress(const char* name);
