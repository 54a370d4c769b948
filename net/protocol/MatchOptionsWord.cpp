/*
 * Converts the match options to a bit word and back, with a range check in between. Pack and
 * unpack must agree on every shift: difficulty in bits 0-2, start points in 3-4, sets in 5 and
 * four switches in 6-9.
 */
#include "net/protocol/MatchOptionsWord.h"

#include "shell/settings/GameOptions.h"

namespace {
constexpr uint8_t kHighestDifficulty = 4;
}

uint16_t PackMatchOptions(const GameOptions& options)
{
    // Difficulty 2, start point 10 and 3 sets with all switches off give 2 + (2 << 3) + (1 << 5) =
    // 50. A start point between multiples of 5 is rounded down.
    unsigned word = (options.difficult & 7u) | (((options.startpoint / 5u) & 3u) << 3) |
                    (((options.numset / 3u) & 1u) << 5) | ((options.autoRec ? 1u : 0u) << 6) |
                    ((options.autoSet ? 1u : 0u) << 7) | ((options.autoAtk ? 1u : 0u) << 8) |
                    ((options.wallMrk ? 1u : 0u) << 9);
    return static_cast<uint16_t>(word);
}

bool MatchOptionsWordValid(uint16_t word) { return (word & 7u) <= kHighestDifficulty && (word >> 10) == 0; }

bool UnpackMatchOptions(uint16_t word, GameOptions& options)
{
    if (!MatchOptionsWordValid(word)) return false;
    options.difficult = static_cast<uint8_t>(word & 7u);
    options.startpoint = static_cast<uint8_t>(((word >> 3) & 3u) * 5u);
    options.numset = (word >> 5) & 1u ? 3 : 1;
    options.autoRec = (word >> 6) & 1u;
    options.autoSet = (word >> 7) & 1u;
    options.autoAtk = (word >> 8) & 1u;
    options.wallMrk = (word >> 9) & 1u;
    return true;
}
