#include "competition/CompetitionManager.h"

#include "frontend/GameOptions.h"

#include <cstring>

CompetitionManager* g_CompetitionManager = nullptr;

CompetitionManager::CompetitionManager() = default;

void CompetitionManager::LoadLevelConfig()
{
    levelConfig.Load("levelOpt.ini", g_GameOptions.difficult);
    memcpy(keptOptions, &g_GameOptions.difficult, sizeof keptOptions);
}

// Tournaments come with the competitions; none can be held yet.
void CompetitionManager::End()
{
    kind = -1;
    if (saveLoaded) memcpy(&g_GameOptions.difficult, keptOptions, sizeof keptOptions);
    saveLoaded = false;
}
