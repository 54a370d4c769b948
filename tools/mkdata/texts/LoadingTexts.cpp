// The loading screen's title and the five control texts beside the joypad and the
// keyboard (each split in two lines at its middle blank).
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kLoadingTexts[] = {
    {"LOADING", "TITLE", "LOADING"},       {"LOADING", "AKEY", "SERVE BUMP SPIKE"}, {"LOADING", "BKEY", "SET AND DUMP"},
    {"LOADING", "CKEY", "BLOCK AND DIVE"}, {"LOADING", "LKEY", "MOVE AND AIM"},     {"LOADING", "DKEY", "PAUSE MENU"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("loading screen", kLoadingTexts);
