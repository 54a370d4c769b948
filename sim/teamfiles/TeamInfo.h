// A team as its team file holds it: the name and title shown, and its two athletes.
// Team files lie in "Team\<category folder>\<team folder>\"; a network session
// reads the backup copy beside "TeamInfo.qwl" instead.
#pragma once
#include <cstdint>

#include "sim/teamfiles/PlayerInfo.h"

constexpr int kTeamNameSize = 20;
constexpr int kTeamTitleLength = 50;

class TeamInfo {
public:
    TeamInfo() = default;

    // Files
    // Reads the team's file; the name and title become the team's folder name. A
    // missing, short or wrong-version file ends the process with exit code -1.
    void Load(uint8_t category, uint8_t teamIndex, LevelConfig* config);
    // Writes "TeamInfo.qwl" (never the backup); false leaves the old file. The name
    // and title are upper-cased afterwards.
    bool Save(uint8_t category, uint8_t teamIndex);

    // Match events
    void ResetFitness();  // stamina and morale of both athletes to 90

    // State
    char name[kTeamNameSize] = {};
    char title[kTeamTitleLength] = {};
    PlayerInfo players[2];
};

// The title of a team as its file gives it (kTeamTitleSize bytes), for the team lists.
void ReadTeamTitle(uint8_t category, uint8_t teamIndex, char* title);
