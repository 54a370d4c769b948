/*
 * Translates between the game's scan codes, SDL's scancodes and the key names shown to the player,
 * all from one constant table with a row per key. Looking up by scan code, for the SDL key or for
 * the name, goes through one shared search, while the way back from SDL walks the same rows by
 * their other column. Since both directions read the same rows, a key added once is known to every
 * lookup. Nothing is changed at run time and SDL is not called, only its constants are used, so
 * the order of calls does not matter and SDL need not be started.
 */
#include "platform/KeyTable.h"

#include <SDL.h>

namespace {

// One key in its three forms. Each number should stand in one row only: the searches stop at the
// first match, so a second row with the same scan code or SDL scancode would never be found by it.
struct KeyEntry {
    // Extended keys differ from their plain twins by 0x80: Enter is 0x1C and Num Enter 0x1C + 0x80
    // = 0x9C.
    int scanCode;
    // Names a physical key position, not the character it types, so a binding stays on the same
    // key under another keyboard layout.
    SDL_Scancode sdl;
    // A string literal, fixed whatever the user's keyboard layout or language.
    const char* name;
};

// Scan codes as the DirectInput keyboard numbers them (set 1, extended keys + 0x80).
const KeyEntry kKeys[] = {
    {0x01, SDL_SCANCODE_ESCAPE, "Esc"},
    {0x02, SDL_SCANCODE_1, "1"},
    {0x03, SDL_SCANCODE_2, "2"},
    {0x04, SDL_SCANCODE_3, "3"},
    {0x05, SDL_SCANCODE_4, "4"},
    {0x06, SDL_SCANCODE_5, "5"},
    {0x07, SDL_SCANCODE_6, "6"},
    {0x08, SDL_SCANCODE_7, "7"},
    {0x09, SDL_SCANCODE_8, "8"},
    {0x0A, SDL_SCANCODE_9, "9"},
    {0x0B, SDL_SCANCODE_0, "0"},
    {0x0C, SDL_SCANCODE_MINUS, "-"},
    {0x0D, SDL_SCANCODE_EQUALS, "="},
    {0x0E, SDL_SCANCODE_BACKSPACE, "Backspace"},
    {0x0F, SDL_SCANCODE_TAB, "Tab"},
    {0x10, SDL_SCANCODE_Q, "Q"},
    {0x11, SDL_SCANCODE_W, "W"},
    {0x12, SDL_SCANCODE_E, "E"},
    {0x13, SDL_SCANCODE_R, "R"},
    {0x14, SDL_SCANCODE_T, "T"},
    {0x15, SDL_SCANCODE_Y, "Y"},
    {0x16, SDL_SCANCODE_U, "U"},
    {0x17, SDL_SCANCODE_I, "I"},
    {0x18, SDL_SCANCODE_O, "O"},
    {0x19, SDL_SCANCODE_P, "P"},
    {0x1A, SDL_SCANCODE_LEFTBRACKET, "["},
    {0x1B, SDL_SCANCODE_RIGHTBRACKET, "]"},
    {0x1C, SDL_SCANCODE_RETURN, "Enter"},
    {0x1D, SDL_SCANCODE_LCTRL, "Ctrl"},
    {0x1E, SDL_SCANCODE_A, "A"},
    {0x1F, SDL_SCANCODE_S, "S"},
    {0x20, SDL_SCANCODE_D, "D"},
    {0x21, SDL_SCANCODE_F, "F"},
    {0x22, SDL_SCANCODE_G, "G"},
    {0x23, SDL_SCANCODE_H, "H"},
    {0x24, SDL_SCANCODE_J, "J"},
    {0x25, SDL_SCANCODE_K, "K"},
    {0x26, SDL_SCANCODE_L, "L"},
    {0x27, SDL_SCANCODE_SEMICOLON, ";"},
    {0x28, SDL_SCANCODE_APOSTROPHE, "'"},
    {0x29, SDL_SCANCODE_GRAVE, "`"},
    {0x2A, SDL_SCANCODE_LSHIFT, "Shift"},
    {0x2B, SDL_SCANCODE_BACKSLASH, "\\"},
    {0x2C, SDL_SCANCODE_Z, "Z"},
    {0x2D, SDL_SCANCODE_X, "X"},
    {0x2E, SDL_SCANCODE_C, "C"},
    {0x2F, SDL_SCANCODE_V, "V"},
    {0x30, SDL_SCANCODE_B, "B"},
    {0x31, SDL_SCANCODE_N, "N"},
    {0x32, SDL_SCANCODE_M, "M"},
    {0x33, SDL_SCANCODE_COMMA, ","},
    {0x34, SDL_SCANCODE_PERIOD, "."},
    {0x35, SDL_SCANCODE_SLASH, "/"},
    {0x36, SDL_SCANCODE_RSHIFT, "Right Shift"},
    {0x37, SDL_SCANCODE_KP_MULTIPLY, "Num *"},
    {0x38, SDL_SCANCODE_LALT, "Alt"},
    {0x39, SDL_SCANCODE_SPACE, "Space"},
    {0x3A, SDL_SCANCODE_CAPSLOCK, "Caps Lock"},
    {0x3B, SDL_SCANCODE_F1, "F1"},
    {0x3C, SDL_SCANCODE_F2, "F2"},
    {0x3D, SDL_SCANCODE_F3, "F3"},
    {0x3E, SDL_SCANCODE_F4, "F4"},
    {0x3F, SDL_SCANCODE_F5, "F5"},
    {0x40, SDL_SCANCODE_F6, "F6"},
    {0x41, SDL_SCANCODE_F7, "F7"},
    {0x42, SDL_SCANCODE_F8, "F8"},
    {0x43, SDL_SCANCODE_F9, "F9"},
    {0x44, SDL_SCANCODE_F10, "F10"},
    {0x45, SDL_SCANCODE_NUMLOCKCLEAR, "Num Lock"},
    {0x46, SDL_SCANCODE_SCROLLLOCK, "Scroll Lock"},
    {0x47, SDL_SCANCODE_KP_7, "Num 7"},
    {0x48, SDL_SCANCODE_KP_8, "Num 8"},
    {0x49, SDL_SCANCODE_KP_9, "Num 9"},
    {0x4A, SDL_SCANCODE_KP_MINUS, "Num -"},
    {0x4B, SDL_SCANCODE_KP_4, "Num 4"},
    {0x4C, SDL_SCANCODE_KP_5, "Num 5"},
    {0x4D, SDL_SCANCODE_KP_6, "Num 6"},
    {0x4E, SDL_SCANCODE_KP_PLUS, "Num +"},
    {0x4F, SDL_SCANCODE_KP_1, "Num 1"},
    {0x50, SDL_SCANCODE_KP_2, "Num 2"},
    {0x51, SDL_SCANCODE_KP_3, "Num 3"},
    {0x52, SDL_SCANCODE_KP_0, "Num 0"},
    {0x53, SDL_SCANCODE_KP_PERIOD, "Num Del"},
    {0x56, SDL_SCANCODE_NONUSBACKSLASH, "<"},
    {0x57, SDL_SCANCODE_F11, "F11"},
    {0x58, SDL_SCANCODE_F12, "F12"},
    {0x64, SDL_SCANCODE_F13, "F13"},
    {0x65, SDL_SCANCODE_F14, "F14"},
    {0x66, SDL_SCANCODE_F15, "F15"},
    {0x70, SDL_SCANCODE_INTERNATIONAL2, "Kana"},
    {0x73, SDL_SCANCODE_INTERNATIONAL1, "Ro"},
    {0x79, SDL_SCANCODE_INTERNATIONAL4, "Convert"},
    {0x7B, SDL_SCANCODE_INTERNATIONAL5, "No Convert"},
    {0x7D, SDL_SCANCODE_INTERNATIONAL3, "Yen"},
    {0x7E, SDL_SCANCODE_KP_COMMA, "Num ,"},
    {0x8D, SDL_SCANCODE_KP_EQUALS, "Num ="},
    {0x90, SDL_SCANCODE_AUDIOPREV, "Previous Track"},
    {0x99, SDL_SCANCODE_AUDIONEXT, "Next Track"},
    {0x9C, SDL_SCANCODE_KP_ENTER, "Num Enter"},
    {0x9D, SDL_SCANCODE_RCTRL, "Right Ctrl"},
    {0xA0, SDL_SCANCODE_MUTE, "Mute"},
    {0xA1, SDL_SCANCODE_CALCULATOR, "Calculator"},
    {0xA2, SDL_SCANCODE_AUDIOPLAY, "Play/Pause"},
    {0xA4, SDL_SCANCODE_AUDIOSTOP, "Media Stop"},
    {0xAE, SDL_SCANCODE_VOLUMEDOWN, "Volume -"},
    {0xB0, SDL_SCANCODE_VOLUMEUP, "Volume +"},
    {0xB2, SDL_SCANCODE_AC_HOME, "Web Home"},
    {0xB5, SDL_SCANCODE_KP_DIVIDE, "Num /"},
    {0xB7, SDL_SCANCODE_PRINTSCREEN, "Prnt Scrn"},
    {0xB8, SDL_SCANCODE_RALT, "Right Alt"},
    {0xC5, SDL_SCANCODE_PAUSE, "Pause"},
    {0xC7, SDL_SCANCODE_HOME, "Home"},
    {0xC8, SDL_SCANCODE_UP, "Up"},
    {0xC9, SDL_SCANCODE_PAGEUP, "Page Up"},
    {0xCB, SDL_SCANCODE_LEFT, "Left"},
    {0xCD, SDL_SCANCODE_RIGHT, "Right"},
    {0xCF, SDL_SCANCODE_END, "End"},
    {0xD0, SDL_SCANCODE_DOWN, "Down"},
    {0xD1, SDL_SCANCODE_PAGEDOWN, "Page Down"},
    {0xD2, SDL_SCANCODE_INSERT, "Insert"},
    {0xD3, SDL_SCANCODE_DELETE, "Delete"},
    {0xDB, SDL_SCANCODE_LGUI, "Left Windows"},
    {0xDC, SDL_SCANCODE_RGUI, "Right Windows"},
    {0xDD, SDL_SCANCODE_APPLICATION, "Application"},
    {0xDE, SDL_SCANCODE_POWER, "Power"},
    {0xDF, SDL_SCANCODE_SLEEP, "Sleep"},
    {0xE5, SDL_SCANCODE_AC_SEARCH, "Web Search"},
    {0xE6, SDL_SCANCODE_AC_BOOKMARKS, "Web Favorites"},
    {0xE7, SDL_SCANCODE_AC_REFRESH, "Web Refresh"},
    {0xE8, SDL_SCANCODE_AC_STOP, "Web Stop"},
    {0xE9, SDL_SCANCODE_AC_FORWARD, "Web Forward"},
    {0xEA, SDL_SCANCODE_AC_BACK, "Web Back"},
    {0xEB, SDL_SCANCODE_COMPUTER, "My Computer"},
    {0xEC, SDL_SCANCODE_MAIL, "Mail"},
    {0xED, SDL_SCANCODE_MEDIASELECT, "Media Select"},
};

// Compares row by row instead of indexing, because the codes have gaps (0x53 is followed by 0x56).
// Any int may be passed: a negative number or one above 255 matches no row and gives null.
const KeyEntry* FindByScanCode(int scanCode)
{
    for (const KeyEntry& key : kKeys)
        if (key.scanCode == scanCode) return &key;
    return nullptr;
}

}  // namespace

// For example 0xC8 finds the "Up" row and gives SDL_SCANCODE_UP. The result is a plain int so that
// the header can do without SDL's types.
int ScanCodeToSdlScancode(int scanCode)
{
    const KeyEntry* key = FindByScanCode(scanCode);
    // Codes in the table's gaps, such as 0x54, end here as SDL_SCANCODE_UNKNOWN, which is 0.
    return key ? key->sdl : SDL_SCANCODE_UNKNOWN;
}

// The reverse lookup: SDL_SCANCODE_RCTRL gives 0x9D. Test the result for -1 before using it as an
// index into a key array.
int SdlScancodeToScanCode(int sdlScancode)
{
    // SDL reports this value for keys it cannot identify, and it is also what the forward lookup
    // returns for a code without a key, so it must not turn into a real scan code.
    if (sdlScancode == SDL_SCANCODE_UNKNOWN) return -1;
    for (const KeyEntry& key : kKeys)
        if (key.sdl == sdlScancode) return key.scanCode;
    return -1;
}

// The pointer refers to static text: it stays valid for the whole run and must not be freed. A
// code without a key, for instance 0, gives null, so check before printing it or building a string
// from it.
const char* ScanCodeName(int scanCode)
{
    const KeyEntry* key = FindByScanCode(scanCode);
    return key ? key->name : nullptr;
}
