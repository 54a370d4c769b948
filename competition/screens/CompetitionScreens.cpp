#include "competition/screens/CompetitionScreens.h"

#include "competition/screens/ChampionshipDay.h"
#include "competition/screens/DirectEliminationMenu.h"
#include "competition/screens/OlympicDay.h"
#include "competition/screens/OlympicFinalMenu.h"
#include "frontend/framework/ScreenRegistry.h"

void RegisterCompetitionScreens()
{
    RegisterScreen(ScreenId::KnockoutMenu, []() -> MenuBase* { return new DirectEliminationMenu; });
    RegisterScreen(ScreenId::ChampionshipDay, []() -> MenuBase* { return new ChampionshipDay; });
    RegisterScreen(ScreenId::OlympicDay, []() -> MenuBase* { return new OlympicDay; });
    RegisterScreen(ScreenId::OlympicFinalMenu, []() -> MenuBase* { return new OlympicFinalMenu; });
}
