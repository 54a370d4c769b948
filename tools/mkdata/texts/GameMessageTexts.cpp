// The HUD's in-play messages.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kGameMessageTexts[] = {
    {"GAMEMESS", "ACE", "ACE!"},
    {"GAMEMESS", "POINT", "POINT"},
    {"GAMEMESS", "BALLOUT", "BALL OUT"},
    {"GAMEMESS", "FOUL", "FOUL"},
    {"GAMEMESS", "TIMEOVER", "TIME OVER"},
    {"GAMEMESS", "TIMEOUT", "TIME-OUT"},
    {"GAMEMESS", "DOUBLET", "DOUBLE TOUCH"},
    {"GAMEMESS", "SETPOINT", "SET POINT"},
    {"GAMEMESS", "MATCHPOINT", "MATCH POINT"},
    {"GAMEMESS", "GO", "GO!"},
    {"GAMEMESS", "OK", "OK!"},
    {"GAMEMESS", "NO", "NO!"},
};

}  // namespace

// The macro counts the entries with sizeof, so it must be given the array itself, not a pointer. A
// row added above is counted without any change here.
DNV_REGISTER_ENGLISH_TEXTS("game messages", kGameMessageTexts);
