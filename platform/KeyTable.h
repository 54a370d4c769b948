// The keyboard as the game names it: the DirectInput scan codes 0 to 255 that
// computer.ini keeps for key bindings, matched to SDL's scancodes both ways, with
// the name each key is shown by.
#pragma once

constexpr int kScanCodeCount = 256;

// The SDL scancode of a scan code, or 0 (SDL's "unknown") when no key has it.
int ScanCodeToSdlScancode(int scanCode);
// The scan code of an SDL scancode, or -1 when the game's keyboard has no such key.
int SdlScancodeToScanCode(int sdlScancode);
// The key's name, or null when no key has this scan code.
const char* ScanCodeName(int scanCode);
