// The window's handles and typed characters are read by the input layer, which the
// headless programs link without the window itself.
#include "shell/display/MainWindow.h"

WindowHandle g_MainWindow = nullptr;
WindowHandle g_MainDC = nullptr;
uint8_t g_TypedChars[256] = {};
