/*
 * Connects the front end to the running competition without the front end knowing the manager.
 * Each installed function looks up g_CompetitionManager when it is called, and the per-side ones
 * go on through the current match to the entry playing that side, giving a neutral answer when any
 * link of that chain is absent.
 */
#include "competition/CompetitionFrontLink.h"

#include "competition/CompetitionManager.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "frontend/framework/ScreenRegistry.h"
#include "shell/settings/MatchSetup.h"

namespace {

MatchTeam* CurrentSide(int side)
{
    if (!g_CompetitionManager) return nullptr;
    return CompetitionMatchSide(g_CompetitionManager->GetCurrentMatch(), side);
}

}  // namespace

MatchTeam* CompetitionMatchSide(Match* match, int side)
{
    if (!match || side < 0 || side > 1) return nullptr;
    MatchTeam* first = match->GetFirstTeam();
    MatchTeam* second = match->GetSecondTeam();
    if (!first || !second) return nullptr;
    // With team A 5 and entries 2 and 5, the second entry is side 0. If neither entry is team A,
    // the first one is taken.
    const bool firstIsA = first->GetTeam() == g_MatchSetup.teams[0] || second->GetTeam() != g_MatchSetup.teams[0];
    MatchTeam* sideA = firstIsA ? first : second;
    return side == 0 ? sideA : (sideA == first ? second : first);
}

void InstallCompetitionFrontLink()
{
    // Keeps members of the link that are not set here.
    CompetitionLink link = GetCompetitionLink();
    link.kind = [] { return g_CompetitionManager ? g_CompetitionManager->kind : int32_t{kCompetitionNone}; };
    link.isFinalPhase = [] { return g_CompetitionManager && g_CompetitionManager->IsFinalPhase(); };
    link.hasCurrentDay = [] { return g_CompetitionManager && g_CompetitionManager->GetCurrentDay() != nullptr; };
    link.sideIsHuman = [](int side) {
        MatchTeam* entry = CurrentSide(side);
        return entry && entry->IsHuman();
    };
    link.sideControllers = [](int side) {
        MatchTeam* entry = CurrentSide(side);
        // Without an entry the answer is the same as for a side played by the computer.
        return entry ? entry->GetControllers() : kNoController;
    };
    link.setSideControllers = [](int side, uint8_t controllers) {
        // Without an entry the new controllers are dropped silently.
        if (MatchTeam* entry = CurrentSide(side)) entry->SetControllers(controllers);
    };
    SetCompetitionLink(link);
}
