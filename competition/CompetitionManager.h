// The single running competition of the program: its kind, its tournament and the
// level tuning the competition's automatic results use.
#pragma once
#include <cstdint>

#include "shell/settings/GameOptions.h"
#include "sim/tuning/LevelConfig.h"

class Tournament;

class CompetitionManager {
public:
    CompetitionManager();

    // Reads "levelOpt.ini" for the current difficulty and keeps the option bytes.
    void LoadLevelConfig();
    // Ends and deletes the tournament held; restores the kept options after a
    // loaded save.
    void End();

    LevelConfig levelConfig;
    int32_t kind = -1;
    Tournament* tournament = nullptr;
    uint8_t keptOptions[kMatchOptionCount] = {};
    bool saveLoaded = false;
};

extern CompetitionManager* g_CompetitionManager;
