/*
 * Attributes points to the stroke that came last. CountAction remembers the latest athlete and
 * stroke kind, and CountPoint then credits that memory if the athlete's team won, and extends or
 * breaks the runs. StartRally must clear the memory between rallies, or a point without a stroke
 * would be credited to the previous rally's athlete. Counters and best runs are filed under
 * setIndex, so it has to be set before a set's first stroke.
 */
#include "sim/statistics/MatchStatistics.h"

#include <algorithm>
#include <cstring>

#include "shell/GameNumbers.h"

namespace {

bool ValidSide(int value) { return value == 0 || value == 1; }

int StatKindOfClip(int clipKind)
{
    switch (clipKind) {
    case kClipKindServe: return kCountService;
    case kClipKindAttack: return kCountAttack;
    case kClipKindBlock: return kCountBlock;
    default: return kCountNone;
    }
}

}  // namespace

void MatchStatistics::Reset()
{
    StartRally();
    // Runs are cleared apart from the best tables, because ResetRuns is also used alone, where the
    // bests must survive.
    ResetRuns();
    std::memset(bestTeamRuns, 0, sizeof bestTeamRuns);
    std::memset(bestPlayerRuns, 0, sizeof bestPlayerRuns);
    std::memset(counters, 0, sizeof counters);
    setIndex = 0;
}

void MatchStatistics::ResetRuns()
{
    runPlayer = nullptr;
    runPlayerTeam = runPlayerIndex = -1;
    runTeam = -1;
    teamRun = playerRun = 0;
}

void MatchStatistics::StartRally()
{
    lastKind = kCountNone;
    lastActor = nullptr;
    lastActorTeam = lastActorIndex = -1;
}

void MatchStatistics::SetSetIndex(int set) { setIndex = std::clamp(set, 0, kStatSets - 1); }

void MatchStatistics::CountAction(const Player* athlete, int clipKind, int team, int indexInTeam)
{
    // An unknown athlete or index also wipes the memory of the stroke before, so a following point
    // is credited to nobody.
    const bool known = athlete && ValidSide(team) && ValidSide(indexInTeam);
    lastKind = known ? StatKindOfClip(clipKind) : kCountNone;
    lastActor = known ? athlete : nullptr;
    lastActorTeam = known ? static_cast<int8_t>(team) : -1;
    lastActorIndex = known ? static_cast<int8_t>(indexInTeam) : -1;
    // Other clip kinds count no attempt, yet lastActor stays set, so a point won that way still
    // extends the athlete's run.
    if (lastKind != kCountNone) ++counters[team][indexInTeam][setIndex][lastKind][kCountAttempts];
}

void MatchStatistics::CountPoint(int winner)
{
    if (!ValidSide(winner)) return;
    // A point from the opponent's mistake adds no won stroke, because the last actor is then on
    // the losing team.
    if (lastKind != kCountNone && lastActor && lastActorTeam == winner)
        ++counters[winner][lastActorIndex][setIndex][lastKind][kCountWon];

    if (runTeam == winner) {
        ++teamRun;
    } else {
        // Must run before runTeam changes, since RecordTeamRun files the run under the current
        // runTeam. For winners 0, 0, 1 team 0 keeps a best of 2 while team 1 starts at 1.
        if (runTeam >= 0) RecordTeamRun();
        runTeam = static_cast<int8_t>(winner);
        teamRun = 1;
    }
    // Recording after each point keeps the best run up to date even while the run is still going
    // on.
    RecordTeamRun();

    if (lastActor && lastActorTeam == winner) {
        if (runPlayer == lastActor) {
            ++playerRun;
        } else {
            if (runPlayer) RecordPlayerRun();
            runPlayer = lastActor;
            runPlayerTeam = lastActorTeam;
            runPlayerIndex = lastActorIndex;
            playerRun = 1;
        }
        RecordPlayerRun();
    } else {
        // A point that the winning team did not make by its own last stroke ends the athlete's
        // run, even when that athlete's team gets the point.
        if (runPlayer) RecordPlayerRun();
        runPlayer = nullptr;
        runPlayerTeam = runPlayerIndex = -1;
        playerRun = 0;
    }
}

void MatchStatistics::RecordTeamRun()
{
    // Needs runTeam to be 0 or 1, which CountPoint ensures by calling this with a run in force.
    uint8_t& best = bestTeamRuns[setIndex][runTeam];
    best = std::max(best, teamRun);
}

void MatchStatistics::RecordPlayerRun()
{
    // Both indices must be valid here; they are set together with runPlayer, so callers test or
    // set that first.
    uint8_t& best = bestPlayerRuns[setIndex][runPlayerTeam][runPlayerIndex];
    best = std::max(best, playerRun);
}

int MatchStatistics::GetPlayerTotal(int team, int athlete, int kind, int column) const
{
    int total = 0;
    for (int set = 0; set < kStatSets; ++set) {
        if (!ValidSide(team) || !ValidSide(athlete) || kind < 0 || kind >= kStatKinds || !ValidSide(column)) return 0;
        total += counters[team][athlete][set][kind][column];
    }
    return total;
}

int MatchStatistics::GetTeamSetCount(int team, int set, int kind, int column) const
{
    if (!ValidSide(team) || set < 0 || set >= kStatSets || kind < 0 || kind >= kStatKinds || !ValidSide(column)) return 0;
    return counters[team][0][set][kind][column] + counters[team][1][set][kind][column];
}

int MatchStatistics::GetTeamTotal(int team, int kind, int column) const
{
    // An invalid argument makes both athletes' totals 0, so no check of its own is needed.
    return GetPlayerTotal(team, 0, kind, column) + GetPlayerTotal(team, 1, kind, column);
}

int MatchStatistics::GetBestTeamRun(int team, int set) const
{
    return ValidSide(team) && set >= 0 && set < kStatSets ? bestTeamRuns[set][team] : 0;
}

int MatchStatistics::GetBestTeamRunOfMatch(int team) const
{
    int best = 0;
    for (int set = 0; set < kStatSets; ++set) best = std::max(best, GetBestTeamRun(team, set));
    return best;
}

int MatchStatistics::GetBestPlayerRun(int team, int athlete, int set) const
{
    if (!ValidSide(team) || !ValidSide(athlete) || set < 0 || set >= kStatSets) return 0;
    return bestPlayerRuns[set][team][athlete];
}
