#include "competition/CompetitionManager.h"

#include "shell/settings/GameOptions.h"

CompetitionManager* g_CompetitionManager = nullptr;

CompetitionManager::CompetitionManager() = default;

void CompetitionManager::LoadLevelConfig()
{
    levelConfig.Load("levelOpt.ini", g_GameOptions.difficult);
    GetMatchOptions(g_GameOptions, keptOptions);
}

// Tournaments come with the competitions; none can be held yet.
void CompetitionManager::End()
{
    kind = -1;
    if (saveLoaded) SetMatchOptions(g_GameOptions, keptOptions);
    saveLoaded = false;
}
