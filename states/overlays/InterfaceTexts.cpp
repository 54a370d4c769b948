/*
 * Holds two tables of text keys. The first turns a HUD message number into its GAMEMESS key, and
 * the number is the index, so reordering the entries would renumber the messages. The second
 * states for each key the size of the field and the width its text must fit.
 */
#include "states/overlays/InterfaceTexts.h"

#include "states/overlays/Interface.h"

namespace {

const char* const kMessageKeys[kHudMessageCount] = {
    nullptr,   "ACE",      "POINT",      "BALLOUT", "FOUL", "TIMEOVER", "TIMEOUT",
    "DOUBLET", "SETPOINT", "MATCHPOINT", "GO",      "OK",   "NO",
};

// The message is centred on the screen; the captions sit in frames whose corners
// reach 35 pixels beyond the text; the record's labels leave room for " 99/99".
constexpr float kMessageWidth = 600.0f;
constexpr float kCaptionWidth = 520.0f;
constexpr float kLabelWidth = 150.0f;

}  // namespace

// The HUD's field sizes reuse the constants that dimension its arrays, so a change there moves the
// limit here.
const InterfaceTextKey kInterfaceTextKeys[] = {
    {"GAMEMESS", "ACE", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "POINT", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "BALLOUT", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "FOUL", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "TIMEOVER", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "TIMEOUT", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "DOUBLET", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "SETPOINT", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "MATCHPOINT", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "GO", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "OK", kHudTextSize, 60, kMessageWidth},
    {"GAMEMESS", "NO", kHudTextSize, 60, kMessageWidth},
    {"MAIN_INGAME", "SHOWTIMEOUT", kHudTimeoutTextSize, 20, kCaptionWidth},
    {"MAIN_INGAME", "SHOWPITCH", kHudTextSize, 20, kCaptionWidth},
    {"STATICS", "SERVICE", kHudTextSize, 15, kLabelWidth},
    {"STATICS", "ATTACK", kHudTextSize, 15, kLabelWidth},
    {"STATICS", "BLOCK", kHudTextSize, 15, kLabelWidth},
};
const int kInterfaceTextKeyCount = static_cast<int>(sizeof kInterfaceTextKeys / sizeof kInterfaceTextKeys[0]);

const char* HudMessageKey(int message)
{
    // Message 10 gives "GO"; 0, 13 and negative numbers give null, and the range test keeps the
    // index inside the table.
    return message > 0 && message < kHudMessageCount ? kMessageKeys[message] : nullptr;
}
