// The program's one OpenGL compatibility context, made on the game window.
#pragma once
#include "platform/Window.h"

bool CreateGlContext(WindowHandle window);
void SwapWindowBuffers(WindowHandle window);
void* GetGlProcAddress(const char* name);
