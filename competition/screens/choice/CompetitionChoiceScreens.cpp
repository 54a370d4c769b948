/*
 * Wires the competitions into the front end by registering a factory for the choice screen,
 * installing the front link and handing over the receiver of notices.
 */
#include "competition/screens/choice/CompetitionChoiceScreens.h"

#include "competition/CompetitionFrontLink.h"
#include "competition/screens/choice/MenuCompetitionNotices.h"
#include "competition/screens/choice/SelectEvent.h"
#include "frontend/framework/ScreenRegistry.h"

namespace {

// Lives for the whole program, because its address is handed out below.
MenuCompetitionNotices g_MenuNotices;

MenuBase* NewSelectEvent() { return new SelectEvent; }

}  // namespace

void InstallCompetitionChoiceScreens()
{
    RegisterScreen(ScreenId::CompetitionChoice, NewSelectEvent);
    InstallCompetitionFrontLink();
    SetCompetitionNotices(&g_MenuNotices);
}
