// The running display: the chosen mode on the chosen device (or a window), the
// program's one OpenGL context, its extensions and the fixed state all drawing
// assumes.
#pragma once
#include <cstdint>

void InitDisplay(int8_t device, int8_t resolution, int8_t rate);
void ShutdownDisplay();

// The main loop leaves the full-screen mode while the game is in the background
// and sets it again when the game comes back.
void RestoreDesktopMode();
void ReturnToFullscreen();

// Shows the frame drawn into the back buffer.
void PresentFrame();
