// SIGINT and SIGTERM ask the game to quit: the main loop (and the launcher) end at
// their next turn and the usual shutdown saves the settings and gives the desktop
// its mode back. A second signal while the first is pending ends the process at once,
// after the exit hook, for a game stuck in a blocking wait.
#pragma once

void InstallQuitSignals();
// The signal that asked to quit, or 0.
int QuitSignalReceived();
// Forgets a pending request (tests).
void ClearQuitSignal();
// After the shutdown: ends the process the way the signal would have, so that the
// parent (a shell) sees that it was interrupted. Returns when no signal came.
void FinishQuitSignal();
