// Per-match counts of the services, attacks and blocks each athlete tried and won,
// set by set, and the best runs of consecutive points of each team and athlete.
// The ball counts every executed stroke; the referee counts every point.
#pragma once
#include <cstdint>

class Player;

constexpr int kStatSets = 3;
constexpr int kStatKinds = 3;  // service, attack, block

enum CountKind : int32_t {
    kCountNone = -1,
    kCountService = 0,
    kCountAttack = 1,
    kCountBlock = 2,
};

enum CountColumn : int32_t {
    kCountWon = 0,
    kCountAttempts = 1,
};

class MatchStatistics {
public:
    MatchStatistics() { Reset(); }

    // Set-up
    void Reset();
    // At the end of a set: the current runs end; counters and best runs stay.
    void ResetRuns();
    // At the start of a rally: no stroke of it has been counted yet.
    void StartRally();
    // The set the counts go to: the sets won by both teams so far (2 in a one-set
    // match); kept within 0..2.
    void SetSetIndex(int set);

    // Counting
    // One attempt of the stroke the athlete plays with a clip of that kind (0 serve,
    // 1 attack, 3 block count; the others only end the last kind).
    void CountAction(const Player* athlete, int clipKind, int team, int indexInTeam);
    // One point to the team of that index (others are ignored).
    void CountPoint(int winner);

    // Readers; a team, athlete, set, kind or column outside its range gives 0.
    int GetPlayerTotal(int team, int athlete, int kind, int column) const;
    int GetTeamSetCount(int team, int set, int kind, int column) const;
    int GetTeamTotal(int team, int kind, int column) const;
    int GetBestTeamRun(int team, int set) const;
    int GetBestTeamRunOfMatch(int team) const;
    int GetBestPlayerRun(int team, int athlete, int set) const;
    int GetSetIndex() const { return setIndex; }

    // State
    int32_t lastKind = kCountNone;
    const Player* lastActor = nullptr;
    int8_t lastActorTeam = -1;
    int8_t lastActorIndex = -1;
    const Player* runPlayer = nullptr;
    int8_t runPlayerTeam = -1;
    int8_t runPlayerIndex = -1;
    int8_t runTeam = -1;  // -1 none
    uint8_t teamRun = 0;
    uint8_t playerRun = 0;
    uint8_t bestTeamRuns[kStatSets][2] = {};
    uint8_t bestPlayerRuns[kStatSets][2][2] = {};
    uint8_t counters[2][2][kStatSets][kStatKinds][2] = {};
    int32_t setIndex = 0;

private:
    void RecordTeamRun();
    void RecordPlayerRun();
};
