/*
 * Wipes the whole result first, so a one-set match's presets stand beside setsWon at 0-0.
 */
#include "sim/match/MatchResult.h"

MatchResult g_MatchResult;

void ResetMatchResult(MatchResult& result, uint8_t setCount)
{
    result = MatchResult{};
    if (setCount == 1) {
        result.setScores[0][0] = 21;
        result.setScores[0][1] = 19;
        result.setScores[1][0] = 19;
        result.setScores[1][1] = 21;
    }
}
