// The start-up sequence after the game window exists, and the shutdown after the
// main loop.
#pragma once

void AppInit();
void AppShutdown();
