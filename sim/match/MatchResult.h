// The result of the last match: sets won and the score of each set, reset by the
// match state, written by the referee's rules and read by the competitions and the
// statistics screen.
#pragma once
#include <cstdint>

constexpr int kMatchResultSetSlots = 5;

struct MatchResult {
    uint8_t setsWon[2] = {};
    uint8_t setScores[kMatchResultSetSlots][2] = {};  // set i: team A, team B
};

extern MatchResult g_MatchResult;

// 0-0 sets and no set scores; a one-set match shows its set as the deciding third
// (sets 1 and 2 preset 21-19 and 19-21).
void ResetMatchResult(MatchResult& result, uint8_t setCount);
