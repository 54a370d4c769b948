// The texts that the HUD and the cut-scene caption read from the text table: each
// key with the field it is read into and the box it must fit on screen, so that a
// test can hold the installed texts to them.
#pragma once

struct InterfaceTextKey {
    const char* section;
    const char* key;
    int fieldSize;   // bytes of the field, terminator included
    float fontSize;  // the size it is drawn at
    float maxWidth;  // virtual pixels it may take at that size
};

extern const InterfaceTextKey kInterfaceTextKeys[];
extern const int kInterfaceTextKeyCount;

// The "GAMEMESS" key of HUD message 1 to 12; null for any other number.
const char* HudMessageKey(int message);

// The time-out caption names the caller: "TIME-OUT %s".
constexpr const char* kTimeoutTeamFormat = "TIME-OUT %s";
