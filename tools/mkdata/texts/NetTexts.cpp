// The texts of network play: the online lobby, the network options, the chat line
// and the notices of who is typing, in a menu, joining or leaving. Help lines:
// "HELPn1" picks the button picture (B back, L left and right, S confirm, U up and
// down), "HELPn2" says what it does.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kNetTexts[] = {
    {"SELECTNET", "TITLE", "ONLINE"},
    {"SELECTNET", "CONNECT", "JOIN"},
    {"SELECTNET", "SERVER", "HOST"},
    {"SELECTNET", "SEARCH", "SEARCHING..."},
    {"SELECTNET", "STARTED1", "THAT MATCH HAS STARTED"},
    {"SELECTNET", "STARTED2", "TRY AGAIN WHEN IT ENDS"},
    {"SELECTNET", "SPEAK", "SAY"},
    {"SELECTNET", "SPEAKING1", "IS TYPING"},
    {"SELECTNET", "SPEAKING2", "ARE TYPING"},
    {"SELECTNET", "MENUING1", "IS IN A MENU"},
    {"SELECTNET", "MENUING2", "ARE IN A MENU"},
    {"SELECTNET", "CONN", "JOINED"},
    {"SELECTNET", "DECO", "LEFT"},
    {"SELECTNET", "HELP11", "L"},
    {"SELECTNET", "HELP12", "LIST OR BUTTONS"},
    {"SELECTNET", "HELP21", "S"},
    {"SELECTNET", "HELP22", "CONFIRM"},
    {"SELECTNET", "HELP31", "B"},
    {"SELECTNET", "HELP32", "BACK"},

    {"NET", "TITLE", "NETWORK"},
    {"NET", "PLAYERNAME", "YOUR NAME"},
    {"NET", "SERVERNAME", "SESSION"},
    {"NET", "HELP11", "U"},
    {"NET", "HELP12", "CHOOSE"},
    {"NET", "HELP21", "S"},
    {"NET", "HELP22", "TYPE A NAME"},
    {"NET", "HELP31", "B"},
    {"NET", "HELP32", "BACK"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("network", kNetTexts);
