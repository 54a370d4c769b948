// The start-up sequence after the game window exists, and the shutdown after the
// main loop.
#pragma once

// False when the display gave no OpenGL context; nothing after the display is then
// started, and the caller ends the program.
bool AppInit();
void AppShutdown();
