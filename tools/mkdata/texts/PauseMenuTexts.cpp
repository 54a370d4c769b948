// The pause menu, the camera choice and the match statistics. The in-play options
// use the options menu's GRAPHIC and SOUND; the statistics' row labels SERVICE,
// ATTACK, BLOCK and the points label are the HUD's.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kPauseMenuTexts[] = {
    {"MAIN_INGAME", "TITLE", "PAUSE"},
    {"MAIN_INGAME", "BACK", "BACK TO PLAY"},
    {"MAIN_INGAME", "SCOUT", "STATISTICS"},
    {"MAIN_INGAME", "RESTART", "RESTART"},
    {"MAIN_INGAME", "CAMERA", "CAMERA"},
    {"MAIN_INGAME", "OPTIONS", "OPTIONS"},
    {"MAIN_INGAME", "REPLAY", "REPLAY"},
    {"MAIN_INGAME", "EXIT", "EXIT"},
    {"MAIN_INGAME", "HELP11", "U"},
    {"MAIN_INGAME", "HELP12", "CHOOSE"},
    {"MAIN_INGAME", "HELP21", "S"},
    {"MAIN_INGAME", "HELP22", "CONFIRM"},
    {"MAIN_INGAME", "HELP31", "B"},
    {"MAIN_INGAME", "HELP32", "RESUME"},

    {"SELECTCAMERA", "TITLE", "CAMERA"},
    {"SELECTCAMERA", "SERVICE", "BEHIND"},
    {"SELECTCAMERA", "SIDE", "SIDE VIEW"},
    {"SELECTCAMERA", "DINAMIC", "FOLLOW THE BALL"},
    {"SELECTCAMERA", "HELP11", "U"},
    {"SELECTCAMERA", "HELP12", "CHOOSE"},
    {"SELECTCAMERA", "HELP21", "S"},
    {"SELECTCAMERA", "HELP22", "USE"},
    {"SELECTCAMERA", "HELP31", "B"},
    {"SELECTCAMERA", "HELP32", "BACK"},

    {"STATICS", "TITLE", "STATISTICS"},
    {"STATICS", "CONSECUTIVE", "BEST RUN"},
    {"STATICS", "TOTAL", "TOTAL"},
    {"STATICS", "FIRST", "FIRST SET"},
    {"STATICS", "SECOND", "SECOND SET"},
    {"STATICS", "THIRD", "THIRD SET"},
    {"STATICS", "HELP11", "L"},
    {"STATICS", "HELP12", "SET"},
    {"STATICS", "HELP21", "B"},
    {"STATICS", "HELP22", "BACK"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("pause menu", kPauseMenuTexts);
