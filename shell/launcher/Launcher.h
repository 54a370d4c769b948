// The launcher dialog shown before the game window exists: the player picks the
// display, the mode, the rate, the texture quality and the renderer's switches,
// and OK saves them in computer.ini. OK is the only way out (apart from SIGINT or
// SIGTERM, which close it unsaved).
#pragma once

class LauncherDialog;

void ShowLauncher();

// Tests drive the dialog through the event queue: the hook runs once a pass of the
// loop, after the frame is drawn (when one is) and before it is shown, with the
// dialog's GL context current.
using LauncherFrameHook = void (*)(int frame);
void SetLauncherFrameHook(LauncherFrameHook hook);
// The dialog while ShowLauncher runs, else null, its window's place on the screen and
// whether the window is cut to the dialog's shape.
LauncherDialog* RunningLauncherDialog();
void GetLauncherPosition(int& x, int& y);
bool IsLauncherShaped();
// Frames drawn since the process started: an idle dialog draws none.
int LauncherFramesDrawn();
