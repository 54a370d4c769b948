// Installs the competition's screens in the front end's screen registry, so that the
// menu state opens the running competition's current screen.
#pragma once

void RegisterCompetitionScreens();
