/*
 * Forwards the match state's calls to g_CompetitionManager, and does nothing while that is null or
 * no competition runs.
 */
#include "competition/CompetitionMatchLink.h"

#include "competition/CompetitionManager.h"

bool CompetitionMatchRunning() { return g_CompetitionManager && g_CompetitionManager->IsRunning(); }

void CompetitionMatchForfeit()
{
    if (CompetitionMatchRunning()) g_CompetitionManager->Forfeit();
}

void CompetitionMatchEnded()
{
    if (CompetitionMatchRunning()) g_CompetitionManager->PlayNext();
}
