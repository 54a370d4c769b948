// The options menu, the four option screens and the controls screen. Each option
// screen's section holds its own OFF and ON. Help lines start with the picture of
// the control they name: U up and down, L left and right, S confirm, B back; the
// menu state shows the four side by side, so each says its part in a word or two.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kOptionsTexts[] = {
    {"OPTIONS", "TITLE", "OPTIONS"},
    {"OPTIONS", "GRAPHIC", "GRAPHICS"},
    {"OPTIONS", "SOUND", "SOUND"},
    {"OPTIONS", "GAME", "GAME"},
    {"OPTIONS", "AUTO", "AUTO PLAY"},
    {"OPTIONS", "NET", "NETWORK"},
    {"OPTIONS", "CONTROLS", "CONTROLS"},
    {"OPTIONS", "EDITOR", "PLAYER EDITOR"},
    {"OPTIONS", "HELP11", "U"},
    {"OPTIONS", "HELP12", "CHOOSE"},
    {"OPTIONS", "HELP21", "S"},
    {"OPTIONS", "HELP22", "OPEN"},
    {"OPTIONS", "HELP31", "B"},
    {"OPTIONS", "HELP32", "BACK"},

    {"GFXOPT", "TITLE", "GRAPHICS"},
    {"GFXOPT", "SHADOW", "SHADOWS"},
    {"GFXOPT", "OFF", "OFF"},
    {"GFXOPT", "SIMPLY", "BLOB"},
    {"GFXOPT", "COMPLEX", "FULL"},
    {"GFXOPT", "USEHW", "HARDWARE SKIN"},
    {"GFXOPT", "ON", "ON"},
    {"GFXOPT", "REFLEX", "HIGHLIGHTS"},
    {"GFXOPT", "SHOWREF", "REFEREE"},

    {"SNDOPT", "TITLE", "SOUND"},
    {"SNDOPT", "SOUND", "SOUND"},
    {"SNDOPT", "OFF", "OFF"},
    {"SNDOPT", "ON", "ON"},
    {"SNDOPT", "MUSICVOL", "MUSIC"},
    {"SNDOPT", "GFXVOL", "EFFECTS"},

    {"GAMEOPT", "TITLE", "GAME"},
    {"GAMEOPT", "DIFFIC", "DIFFICULTY"},
    {"GAMEOPT", "VEASY", "FUN"},
    {"GAMEOPT", "EASY", "EASY"},
    {"GAMEOPT", "MEDIUM", "MID"},
    {"GAMEOPT", "HARD", "HARD"},
    {"GAMEOPT", "VHARD", "PRO"},
    {"GAMEOPT", "STARTPOINT", "START SCORE"},
    {"GAMEOPT", "NUMSET", "SETS"},

    {"GAMEAUTO", "TITLE", "AUTO PLAY"},
    {"GAMEAUTO", "AUTOSET", "AUTO SET"},
    {"GAMEAUTO", "AUTOATK", "ATTACK HELP"},
    {"GAMEAUTO", "WALLMRK", "BLOCK MARKER"},
    {"GAMEAUTO", "OFF", "OFF"},
    {"GAMEAUTO", "ON", "ON"},

    {"CTRLOPT", "TITLE", "CONTROLS"},
    {"CTRLOPT", "KEYB", "KEYBOARD"},
    {"CTRLOPT", "PAD", "PAD"},
    {"CTRLOPT", "WAIT", "PRESS A KEY"},
    {"CTRLOPT", "KEY00", "UP"},
    {"CTRLOPT", "KEY01", "DOWN"},
    {"CTRLOPT", "KEY02", "LEFT"},
    {"CTRLOPT", "KEY03", "RIGHT"},
    {"CTRLOPT", "KEY04", "BUMP"},
    {"CTRLOPT", "KEY05", "PASS"},
    {"CTRLOPT", "KEY06", "SET"},
    {"CTRLOPT", "KEY07", "CHAT"},
    {"CTRLOPT", "KEY08", "BUTTON 5"},
    {"CTRLOPT", "KEY09", "TURN"},
    {"CTRLOPT", "KEY10", "BUTTON 7"},
    {"CTRLOPT", "KEY11", "BUTTON 8"},
    {"CTRLOPT", "KEY12", "PAUSE"},
    {"CTRLOPT", "KEY13", "CONFIRM"},
    {"CTRLOPT", "HELP11", "L"},
    {"CTRLOPT", "HELP12", "CONTROLLER"},
    {"CTRLOPT", "HELP21", "U"},
    {"CTRLOPT", "HELP22", "ITS BINDINGS"},
    {"CTRLOPT", "HELP31", "S"},
    {"CTRLOPT", "HELP32", "REBIND"},
    {"CTRLOPT", "HELP41", "B"},
    {"CTRLOPT", "HELP42", "BACK"},
};

// The four option screens share their help. Value names fit the sliders' value
// field, about four capitals wide.
#define DNV_OPTION_SCREEN_HELP(section)                                                                               \
    {section, "HELP11", "U"}, {section, "HELP12", "OPTION"}, {section, "HELP21", "L"}, {section, "HELP22", "CHANGE"}, \
        {section, "HELP31", "S"}, {section, "HELP32", "DONE"}, {section, "HELP41", "B"},                              \
    {                                                                                                                 \
        section, "HELP42", "BACK"                                                                                     \
    }

const EnglishText kOptionScreenHelpTexts[] = {
    DNV_OPTION_SCREEN_HELP("GFXOPT"),
    DNV_OPTION_SCREEN_HELP("SNDOPT"),
    DNV_OPTION_SCREEN_HELP("GAMEOPT"),
    DNV_OPTION_SCREEN_HELP("GAMEAUTO"),
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("options", kOptionsTexts);
DNV_REGISTER_ENGLISH_TEXTS("options help", kOptionScreenHelpTexts);
