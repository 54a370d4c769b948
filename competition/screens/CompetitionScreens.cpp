/*
 * Connects the competition to the front end: it registers a factory for four screens, then
 * completes the link by which the front end asks for the competition's kind and phase. Link
 * functions that are already set are kept.
 */
#include "competition/screens/CompetitionScreens.h"

#include "competition/CompetitionManager.h"
#include "competition/screens/days/ChampionshipDay.h"
#include "competition/screens/brackets/DirectEliminationMenu.h"
#include "competition/screens/days/OlympicDay.h"
#include "competition/screens/brackets/OlympicFinalMenu.h"
#include "frontend/framework/ScreenRegistry.h"

void RegisterCompetitionScreens()
{
    RegisterScreen(ScreenId::KnockoutMenu, []() -> MenuBase* { return new DirectEliminationMenu; });
    RegisterScreen(ScreenId::ChampionshipDay, []() -> MenuBase* { return new ChampionshipDay; });
    RegisterScreen(ScreenId::OlympicDay, []() -> MenuBase* { return new OlympicDay; });
    RegisterScreen(ScreenId::OlympicFinalMenu, []() -> MenuBase* { return new OlympicFinalMenu; });
    // Which of them is current depends on the kind and the phase of the competition.
    CompetitionLink link = GetCompetitionLink();
    // The manager is looked up on each call, not at registration, so the answer follows
    // competitions that start and end later; -1 means none is running.
    if (!link.kind) link.kind = [] { return g_CompetitionManager ? g_CompetitionManager->kind : -1; };
    if (!link.isFinalPhase)
        link.isFinalPhase = [] { return g_CompetitionManager && g_CompetitionManager->IsFinalPhase(); };
    SetCompetitionLink(link);
}
