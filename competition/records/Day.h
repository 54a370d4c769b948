// One day (or play-off round) of a competition: its matches, filled one after the
// other when the day opens.
#pragma once
#include <cstdint>
#include <vector>

#include "competition/records/Match.h"

class Day {
public:
    // Set-up
    // n fresh matches, none filled yet.
    void Init(uint8_t n);
    void AddMatch(MatchTeam* a, MatchTeam* b, uint8_t venue);
    // Only the venue of the next match; its teams come later.
    void AddOpenMatch(uint8_t venue);
    void SetTeams(MatchTeam* a, MatchTeam* b, uint8_t index);
    void SwapHomeAndAway();
    void Clear();

    // Queries
    uint8_t GetMatchCount() const { return static_cast<uint8_t>(matches.size()); }
    // Null past the last match.
    Match* GetMatch(uint8_t index);
    const Match* GetMatch(uint8_t index) const;
    // False for a day without matches.
    bool IsPlayed() const;

private:
    uint8_t nextFree = 0;
    std::vector<Match> matches;
};

// The venue of a new match: one of the unlocked venues, drawn.
uint8_t DrawVenue();
