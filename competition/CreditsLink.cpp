/*
 * Answers the credits' questions from g_CompetitionManager and installs the answers as hooks. The
 * winner has to be asked for before the competition is ended, since End drops the tournament it is
 * read from.
 */
#include "competition/CreditsLink.h"

#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/MatchTeam.h"
#include "frontend/framework/ScreenRegistry.h"

namespace {

constexpr uint8_t kOlympicDecisiveMatch = 3;  // the final of an Olympic final phase's last day

}  // namespace

bool CreditsDecisiveWinner(uint8_t* category, uint8_t* team)
{
    if (!g_CompetitionManager || !g_CompetitionManager->IsRunning()) return false;
    Day* day = g_CompetitionManager->GetCurrentDay();
    if (!day) return false;
    const int32_t kind = g_CompetitionManager->kind;
    const bool olympic = kind == kCompetitionOlympic || kind == kCompetitionOlympicFinal;
    const Match* match = day->GetMatch(olympic ? kOlympicDecisiveMatch : 0);
    if (!match || !match->GetFirstTeam() || !match->GetSecondTeam()) return false;
    const MatchTeam* winner = match->GetWinner();
    if (!winner) return false;
    // Either output may be null, and neither is written unless the function returns true.
    if (category) *category = winner->GetGender();
    if (team) *team = winner->GetTeam();
    return true;
}

// End leaves the flag as it is; Create and a successful Load clear it.
bool CreditsTrophyWon() { return g_CompetitionManager && g_CompetitionManager->trophy; }

void CreditsEndCompetition()
{
    if (g_CompetitionManager) g_CompetitionManager->End();
}

void InstallCreditsLink()
{
    // Starting from the current link keeps its other hooks as they are.
    CompetitionLink link = GetCompetitionLink();
    link.decisiveWinner = CreditsDecisiveWinner;
    link.trophyWon = CreditsTrophyWon;
    link.endCompetition = CreditsEndCompetition;
    SetCompetitionLink(link);
}
