/*
 * Shows competition events as message boxes with an OK button on the running menu state; when
 * there is no such state, the notice is dropped.
 */
#include "competition/screens/MenuCompetitionNotices.h"

#include "competition/screens/CompetitionChoiceTexts.h"
#include "frontend/GameStateMenu.h"

void MenuCompetitionNotices::NewVenueUnlocked()
{
    if (GameStateMenu* menu = RunningMenuState())
        menu->ShowMessageBox(kMainMenuSection, "NEWPITCH1", "NEWPITCH2", kBoxOk);
}

void MenuCompetitionNotices::SaveRefused(const char*)
{
    if (GameStateMenu* menu = RunningMenuState())
        menu->ShowMessageBox(kGameModesSection, "BADSAVE1", "BADSAVE2", kBoxOk);
}
