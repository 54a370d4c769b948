// The texts of the menus on the road to a match: the main menu, the message box's
// buttons and questions, the team, venue, controller and training choices. Help
// lines: "HELPn1" picks the button picture (B back, L left and right, S confirm,
// U up and down), "HELPn2" says what it does.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

// The section is part of what identifies a text: WALL reads BLOCK under SELECT_TRAINING but
// STANDINGS under COMPETITION. GAME_MODES, SELECTNET, MAIN_MENU and SELECT_CONTROLLERS also
// receive keys from other tables, so look there before adding one. The key and the wording are
// separate: EXIBITION is the key while EXHIBITION is the text, and a change of wording belongs in
// the third field alone. Help entries go in pairs with the same n, as HELP21 "S" with HELP22
// "CONFIRM"; changing one half alone would set a picture beside the wrong action.
const EnglishText kMenuTexts[] = {
    {"MAIN_MENU", "TITLE", "MAIN MENU"},
    {"MAIN_MENU", "EXIBITION", "EXHIBITION"},
    {"MAIN_MENU", "GAMEMODES", "COMPETITIONS"},
    {"MAIN_MENU", "TRAINING", "TRAINING"},
    {"MAIN_MENU", "ONLINE", "ONLINE"},
    {"MAIN_MENU", "OPTIONS", "OPTIONS"},
    {"MAIN_MENU", "CREDITS", "CREDITS"},
    {"MAIN_MENU", "QUITGAME", "QUIT GAME"},
    {"MAIN_MENU", "NEWSUIT1", "A NEW SUIT IS UNLOCKED!"},
    {"MAIN_MENU", "NEWSUIT2", "DRESS YOUR TEAM IN THE EDITOR"},
    {"MAIN_MENU", "HELP11", "U"},
    {"MAIN_MENU", "HELP12", "CHOOSE"},
    {"MAIN_MENU", "HELP21", "S"},
    {"MAIN_MENU", "HELP22", "CONFIRM"},
    {"MAIN_MENU", "HELP31", "B"},
    {"MAIN_MENU", "HELP32", "QUIT"},

    {"GAME_MODES", "YES", "YES"},
    {"GAME_MODES", "NO", "NO"},
    {"GAME_MODES", "OK", "OK"},
    {"GAME_MODES", "QUIT", "QUIT"},

    {"SELECTNET", "LOSE1", "THE CONNECTION WAS LOST"},
    {"SELECTNET", "LOSE2", "THE SESSION HAS ENDED"},
    {"SELECTNET", "DISC1", "LEAVE THE SESSION?"},
    {"SELECTNET", "DISC2", "EVERY PLAYER WILL BE LEFT"},

    {"SELECT_TEAM", "TITLE", "CHOOSE TEAMS"},
    {"SELECT_TEAM", "CENTER", "VS"},
    {"SELECT_TEAM", "HELP11", "U"},
    {"SELECT_TEAM", "HELP12", "SIDE"},
    {"SELECT_TEAM", "HELP21", "L"},
    {"SELECT_TEAM", "HELP22", "TEAM"},
    {"SELECT_TEAM", "HELP31", "S"},
    {"SELECT_TEAM", "HELP32", "NEXT"},
    {"SELECT_TEAM", "HELP41", "B"},
    {"SELECT_TEAM", "HELP42", "BACK"},

    {"SELECT_PLACE", "TITLE", "CHOOSE VENUE"},
    {"SELECT_PLACE", "HELP11", "U"},
    {"SELECT_PLACE", "HELP12", "VENUE"},
    {"SELECT_PLACE", "HELP21", "S"},
    {"SELECT_PLACE", "HELP22", "NEXT"},
    {"SELECT_PLACE", "HELP31", "B"},
    {"SELECT_PLACE", "HELP32", "BACK"},

    {"SELECT_CONTROLLERS", "TITLE", "CONTROLLERS"},
    {"SELECT_CONTROLLERS", "HELP11", "L"},
    {"SELECT_CONTROLLERS", "HELP12", "PICK A SIDE"},
    {"SELECT_CONTROLLERS", "HELP21", "S"},
    {"SELECT_CONTROLLERS", "HELP22", "PLAY"},
    {"SELECT_CONTROLLERS", "HELP31", "B"},
    {"SELECT_CONTROLLERS", "HELP32", "BACK"},

    {"SELECT_TRAINING", "TITLE", "TRAINING"},
    {"SELECT_TRAINING", "SRV", "SERVE"},
    {"SELECT_TRAINING", "REC", "RECEPTION"},
    {"SELECT_TRAINING", "SET", "SET"},
    {"SELECT_TRAINING", "ATK", "ATTACK"},
    {"SELECT_TRAINING", "WALL", "BLOCK"},
    {"SELECT_TRAINING", "HELP11", "U"},
    {"SELECT_TRAINING", "HELP12", "CHOOSE"},
    {"SELECT_TRAINING", "HELP21", "S"},
    {"SELECT_TRAINING", "HELP22", "CONFIRM"},
    {"SELECT_TRAINING", "HELP31", "B"},
    {"SELECT_TRAINING", "HELP32", "BACK"},
};

}  // namespace

// The name given here also sets where the table is written: "menus" comes after "loading screen"
// and before "network". The macro forms its variable's name from the array's name, so two tables
// registered in one file need different array names.
DNV_REGISTER_ENGLISH_TEXTS("menus", kMenuTexts);
