// The program's entry: machine check, launcher, window, start-up, the main loop
// and the shutdown.
#pragma once

int WinMain();
