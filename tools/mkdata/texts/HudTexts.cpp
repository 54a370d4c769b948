// The texts of the in-play HUD and the cut-scene caption beside the game messages:
// the time-out invitation, the venue caption and the labels of the server's record;
// and the points label of the match statistics.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kHudTexts[] = {
    {"MAIN_INGAME", "SHOWTIMEOUT", "TIME-OUT: D, M OR PAD 3"},
    {"MAIN_INGAME", "SHOWPITCH", "WELCOME TO THE VENUE"},
    {"STATICS", "SERVICE", "SERVICE"},
    {"STATICS", "ATTACK", "ATTACK"},
    {"STATICS", "BLOCK", "BLOCK"},
    {"SCOUT1", "POINT", "POINTS"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("in-play HUD", kHudTexts);
