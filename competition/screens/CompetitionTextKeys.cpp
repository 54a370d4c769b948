#include "competition/screens/CompetitionTextKeys.h"

#include "competition/screens/days/ChampionshipDay.h"
#include "frontend/framework/MenuBase.h"

const std::vector<CompetitionTextKey>& CompetitionTextKeys()
{
    // Rooms from the tables' column centres: a head must stop short of its
    // neighbours' halves.
    static const std::vector<CompetitionTextKey> kKeys = {
        {"COMPETITION", "NEXT", 64, 0, 0},
        {"COMPETITION", "EXIT", 64, 0, 0},
        {"COMPETITION", "WALL", 64, 0, 0},
        {"COMPETITION", "DAY", kDayTextSize, 14, 60},  // "DAY 22" centred at 206, names from 130
        {"COMPETITION", "POOLA", 10, 22, 280},
        {"COMPETITION", "POOLB", 10, 22, 280},
        {"COMPETITION", "STANDING", kMenuTitleSize, 0, 0},
        {"COMPETITION", "RESULT", 20, 14, 120},  // over the four result columns
        {"COMPETITION", "POINTC", 10, 14, 60},
        {"COMPETITION", "MATCH", 10, 14, 70},
        {"COMPETITION", "WIN", 5, 14, 28},  // columns 35 pixels apart: a gap between heads
        {"COMPETITION", "LOSE", 5, 14, 28},
        {"COMPETITION", "RNK", 5, 12, 36},
        {"COMPETITION", "TEAM", 10, 12, 60},
        {"COMPETITION", "SET", 10, 12, 70},
        {"COMPETITION", "RATIO", 13, 12, 40},
        {"SCOUT1", "POINT", 10, 12, 70},
        {"GAME_MODES", "EVENT0", kMenuTitleSize, 0, 0},
        {"GAME_MODES", "EVENT3", kMenuTitleSize, 0, 0},
        {"GAME_MODES", "EVENT4", kMenuTitleSize, 0, 0},
    };
    return kKeys;
}
