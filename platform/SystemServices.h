// Machine-level services: the slow-machine bits, the screen saver, keeping the
// display awake, and the one message box shown before the game window exists.
#pragma once

// Connects to the display server (the X server of DISPLAY); false, with the
// reason in DisplayConnectionError, when there is none to connect to.
bool OpenDisplayConnection();
const char* DisplayConnectionError();

// Bits of the slow-machine report; no Linux source gives any, so this is 0.
int GetSlowMachineBits();
bool IsScreenSaverActive();
void SetScreenSaverActive(bool active);
void KeepDisplayAwake();
void ShowSystemMessageBox(const char* caption, const char* text);
