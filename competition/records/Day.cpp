/*
 * Holds a day's matches as a fixed run of slots that Init creates and the two add calls fill in
 * order through nextFree. Once the slots are full, further adds are ignored. Teams can be put into
 * a slot later by index.
 */
#include "competition/records/Day.h"

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"

void Day::Init(uint8_t n)
{
    matches.assign(n, Match());
    nextFree = 0;
}

void Day::AddMatch(MatchTeam* a, MatchTeam* b, uint8_t venue)
{
    if (nextFree >= matches.size()) return;
    matches[nextFree++].SetTeams(a, b, venue);
}

void Day::AddOpenMatch(uint8_t venue)
{
    if (nextFree >= matches.size()) return;
    matches[nextFree++].SetPitch(venue);
}

void Day::SetTeams(MatchTeam* a, MatchTeam* b, uint8_t index)
{
    if (index >= matches.size()) return;
    matches[index].SetTeamA(a);
    matches[index].SetTeamB(b);
}

// Swapping also wipes each match's result, so the scores must have been used before this call.
void Day::SwapHomeAndAway()
{
    for (Match& match : matches) match.SwapSides();
}

void Day::Clear()
{
    matches.clear();
    nextFree = 0;
}

// The pointer leads into the vector, so Init and Clear make it invalid.
Match* Day::GetMatch(uint8_t index) { return index < matches.size() ? &matches[index] : nullptr; }

const Match* Day::GetMatch(uint8_t index) const { return index < matches.size() ? &matches[index] : nullptr; }

bool Day::IsPlayed() const
{
    if (matches.empty()) return false;
    for (const Match& match : matches)
        if (!match.IsPlayed()) return false;
    return true;
}

uint8_t DrawVenue()
{
    // The progress keeps at least one venue; a damaged value must not divide by zero.
    const int venues = g_GameOptions.pitch > 0 ? g_GameOptions.pitch : 1;
    return static_cast<uint8_t>(NextRandom() % venues);
}
