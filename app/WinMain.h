// The program's entry: machine check, launcher, window, start-up, the main loop
// and the shutdown, in the order the game needs them.
#pragma once

int WinMain();

// The text of the "SORRY" box for the slow-machine bits, or null when none is set.
const char* SlowMachineMessage(int bits);
