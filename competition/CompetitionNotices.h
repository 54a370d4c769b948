// What the competitions tell the player through the screens above them: a venue
// unlocked by a human team reaching a final phase, and a save that could not be
// resumed. The competition screens install their message boxes; the base shows none.
#pragma once

class CompetitionNotices {
public:
    virtual ~CompetitionNotices() = default;

    // The unlocked-venue count rose (the "NEWPITCH1"/"NEWPITCH2" box).
    virtual void NewVenueUnlocked() {}
    // A save failed its checks and is kept as "<name>.bad".
    virtual void SaveRefused(const char* /*fileName*/) {}
};

CompetitionNotices& GetCompetitionNotices();
void SetCompetitionNotices(CompetitionNotices* notices);  // null restores the base
