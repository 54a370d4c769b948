// What the competitions tell the player, shown as message boxes of the running menu
// state: a venue unlocked by a human team reaching a final phase, and a save that
// could not be resumed (kept beside as "*.bad"). Outside the menu state nothing shows.
#pragma once
#include "competition/CompetitionNotices.h"

class MenuCompetitionNotices : public CompetitionNotices {
public:
    void NewVenueUnlocked() override;
    void SaveRefused(const char* fileName) override;
};
