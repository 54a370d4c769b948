// The game window, its window procedure and the typed-character table that text
// entry reads.
#pragma once
#include <cstdint>

#include "platform/Window.h"

extern WindowHandle g_MainWindow;
extern WindowHandle g_MainDC;       // the surface the OpenGL context is made on
extern uint8_t g_TypedChars[256];   // entry c = 1 when character c was typed

WindowHandle CreateMainWindow();
void CentreMainWindow(WindowHandle window);
intptr_t MainWindowProc(WindowHandle window, const WindowMessage& message);

// The table entry a typed character sets, or -1 when it sets none.
int TypedCharEntry(uint8_t character);
