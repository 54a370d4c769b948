// The launcher's two pictures, drawn at build time and compiled into the program:
// bitmap 115, the background with the captions of the switches, and bitmap 118,
// the window's shape. Both are top row first.
#pragma once
#include <cstdint>

constexpr int kLauncherBitmapWidth = 377;
constexpr int kLauncherBitmapHeight = 378;

// Bitmap 115: kLauncherBitmapWidth x kLauncherBitmapHeight pixels of red, green, blue.
extern const uint8_t g_LauncherBackgroundPixels[kLauncherBitmapWidth * kLauncherBitmapHeight * 3];
// Bitmap 118: one byte per pixel, not 0 where the pixel belongs to the window.
extern const uint8_t g_LauncherShapePixels[kLauncherBitmapWidth * kLauncherBitmapHeight];
