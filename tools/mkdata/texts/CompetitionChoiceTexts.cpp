// The texts of the competition choice and entry screens and of the competitions'
// message boxes: the five kinds, the resume question, a damaged save, a venue
// unlocked, and the entry screen's labels. The entry screen's two help lines are
// shown as they stand, so they carry their own button picture ("[" the confirm
// button).
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kCompetitionChoiceTexts[] = {
    {"GAME_MODES", "TITLE", "COMPETITIONS"},
    {"GAME_MODES", "EVENT0", "KNOCKOUT"},
    {"GAME_MODES", "EVENT1", "CHAMPIONSHIP"},
    {"GAME_MODES", "EVENT2", "OLYMPIC GAMES"},
    {"GAME_MODES", "EVENT3", "PLAY-OFF"},
    {"GAME_MODES", "EVENT4", "OLYMPIC FINAL"},
    {"GAME_MODES", "LOAD1", "A SAVED COMPETITION EXISTS"},
    {"GAME_MODES", "LOAD2", "RESUME IT?"},
    {"GAME_MODES", "BADSAVE1", "THE SAVE IS DAMAGED"},
    {"GAME_MODES", "BADSAVE2", "IT CANNOT BE RESUMED"},
    {"GAME_MODES", "HELP11", "U"},
    {"GAME_MODES", "HELP12", "CHOOSE"},
    {"GAME_MODES", "HELP21", "S"},
    {"GAME_MODES", "HELP22", "CONFIRM"},
    {"GAME_MODES", "HELP31", "B"},
    {"GAME_MODES", "HELP32", "BACK"},

    {"MAIN_MENU", "NEWPITCH1", "A NEW VENUE IS UNLOCKED!"},
    {"MAIN_MENU", "NEWPITCH2", "PICK IT FOR YOUR MATCHES"},

    {"SELECT_CONTROLLERS", "TITLE2", "ENTER TEAMS"},
    {"SELECT_CONTROLLERS", "HMNHELP", "[ PLR: YOU PLAY"},
    {"SELECT_CONTROLLERS", "CPUHELP", "CPU: COMPUTER TEAM"},
    {"SELECT_CONTROLLERS", "HMN", "PLR"},
    {"SELECT_CONTROLLERS", "CPU", "CPU"},
    {"SELECT_CONTROLLERS", "NEXT", "NEXT"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("competition-choice", kCompetitionChoiceTexts);
