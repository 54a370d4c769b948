/*
 * Stores who plays a match and how it ended. Results enter as set scores, from which the sets won
 * are counted, and winner and loser are read from those counts. Teams are bare pointers owned
 * elsewhere, and putting one in also tells it which side it is on.
 */
#include "competition/records/Match.h"

#include <cstring>

#include "competition/records/MatchTeam.h"

void Match::SetTeams(MatchTeam* a, MatchTeam* b, uint8_t venue)
{
    SetTeamA(a);
    SetTeamB(b);
    pitch = venue;
}

void Match::SetTeamA(MatchTeam* team)
{
    first = team;
    if (team) team->SetSide(0);
}

void Match::SetTeamB(MatchTeam* team)
{
    second = team;
    if (team) team->SetSide(1);
}

void Match::SwapSides()
{
    MatchTeam* formerFirst = first;
    SetTeamA(second);
    SetTeamB(formerFirst);
    played = 0;
    currentSet = 0;
    setsWonA = 0;
    setsWonB = 0;
    memset(scores, 0, sizeof scores);
}

// Slots at 0-0 count as not played: 21-15, 18-21, 15-12 and two empty slots give 2 sets to 1.
void Match::SetResult(const uint8_t newScores[kScoreBytes])
{
    memcpy(scores, newScores, sizeof scores);
    setsWonA = 0;
    setsWonB = 0;
    for (int set = 0; set < kSetSlots; ++set) {
        const uint8_t a = scores[2 * set], b = scores[2 * set + 1];
        if (a == 0 && b == 0) continue;
        if (a > b)
            ++setsWonA;
        else
            ++setsWonB;
    }
    played = 1;
}

bool Match::InvolvesHuman() const { return (first && first->IsHuman()) || (second && second->IsHuman()); }

void Match::GetSetScores(uint8_t out[kScoreBytes]) const { memcpy(out, scores, sizeof scores); }

// Meaningful only once a result is in: with no sets counted it names the second team.
MatchTeam* Match::GetWinner() const { return setsWonA == kSetsToWin ? first : second; }

MatchTeam* Match::GetLoser() const { return GetWinner() == first ? second : first; }

uint8_t Match::GetLoserSets() const { return GetWinner() == first ? setsWonB : setsWonA; }
