// The competition screens' texts: the button bar, the day and pool headings, the
// tables' column heads and the bracket and chart titles. Short enough for the tables'
// narrow columns (a letter under WIN and LOSE, whose columns are 35 pixels apart).
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kCompetitionScreenTexts[] = {
    {"COMPETITION", "NEXT", "NEXT"},
    {"COMPETITION", "EXIT", "EXIT"},
    {"COMPETITION", "WALL", "STANDINGS"},
    {"COMPETITION", "DAY", "DAY"},
    {"COMPETITION", "POOLA", "POOL A"},
    {"COMPETITION", "POOLB", "POOL B"},
    {"COMPETITION", "STANDING", "STANDINGS"},
    {"COMPETITION", "RESULT", "RESULTS"},
    {"COMPETITION", "POINTC", "POINTS"},
    {"COMPETITION", "MATCH", "MATCHES"},
    {"COMPETITION", "WIN", "W"},
    {"COMPETITION", "LOSE", "L"},
    {"COMPETITION", "RNK", "POS"},
    {"COMPETITION", "TEAM", "TEAM"},
    {"COMPETITION", "SET", "SETS"},
    {"COMPETITION", "RATIO", "RATIO"},
    {"SCOUT1", "POINT", "POINTS"},
    {"GAME_MODES", "EVENT0", "KNOCKOUT"},
    {"GAME_MODES", "EVENT3", "PLAY-OFF"},
    {"GAME_MODES", "EVENT4", "OLYMPIC FINAL"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("competition screens", kCompetitionScreenTexts);
