// Start-up of the competitions in the front end: the main menu's COMPETITIONS opens
// the competition choice, the front end's questions about the running competition
// are answered by the competition manager, and its notices become message boxes.
#pragma once

void InstallCompetitionChoiceScreens();
