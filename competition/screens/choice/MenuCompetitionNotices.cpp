/*
 * Turns each notice into a message box with an OK button on the running menu state; without such a
 * state the notice is dropped, not kept for later.
 */
#include "competition/screens/choice/MenuCompetitionNotices.h"

#include "competition/screens/choice/CompetitionChoiceTexts.h"
#include "frontend/GameStateMenu.h"

void MenuCompetitionNotices::NewVenueUnlocked()
{
    if (GameStateMenu* menu = RunningMenuState())
        menu->ShowMessageBox(kMainMenuSection, "NEWPITCH1", "NEWPITCH2", kBoxOk);
}

// The file name is ignored, so the box reads the same for every refused save.
void MenuCompetitionNotices::SaveRefused(const char*)
{
    if (GameStateMenu* menu = RunningMenuState())
        menu->ShowMessageBox(kGameModesSection, "BADSAVE1", "BADSAVE2", kBoxOk);
}
