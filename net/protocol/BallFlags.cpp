/*
 * Packs the extra facts of a ball message into one float and one byte, and unpacks them again. The
 * float carries the scale plus offsets that decoding takes off from the largest down; the byte
 * carries the rally phase and its team, which can be derived from the two teams' states.
 */
#include "net/protocol/BallFlags.h"

#include <cmath>

namespace {
constexpr int kTeamWaitServeState = 3;
constexpr int kTeamFirstTouchState = 4;
constexpr int kTeamThirdTouchState = 6;
}  // namespace

// Scale 1.5 on a first touch with hitter team 1 becomes 1.5 + 10000 + 2000 = 12001.5. The scale
// must stay below 1000, or decoding would take part of it for an offset.
float EncodeBallValue(const BallValue& value)
{
    float encoded = value.scale;
    if (value.firstTouch) encoded += kFirstTouchOffset;
    if (value.hitterTeam == 0)
        encoded += kHitterTeam0Offset;
    else if (value.hitterTeam == 1)
        encoded += kHitterTeam1Offset;
    return encoded;
}

bool DecodeBallValue(float encoded, BallValue& value)
{
    if (!std::isfinite(encoded)) return false;
    BallValue out;
    if (encoded >= kFirstTouchOffset) {
        out.firstTouch = true;
        encoded -= kFirstTouchOffset;
    }
    // Team 1 is tested first because its values, such as 2001.5, also pass team 0's test.
    if (encoded >= kHitterTeam1Offset) {
        out.hitterTeam = 1;
        encoded -= kHitterTeam1Offset;
    } else if (encoded >= kHitterTeam0Offset) {
        out.hitterTeam = 0;
        encoded -= kHitterTeam0Offset;
    }
    if (!(encoded > 0.0f)) return false;
    out.scale = encoded;
    value = out;
    return true;
}

uint8_t EncodeBallFlags(int rallyPhase, int phaseTeam)
{
    // Phase 2 of team 1 gives (2 << 2) | 1 = 9.
    return static_cast<uint8_t>(((rallyPhase & 3) << 2) | (phaseTeam & 1));
}

void DecodeBallFlags(uint8_t flags, int& rallyPhase, int& phaseTeam)
{
    rallyPhase = (flags >> 2) & 3;
    phaseTeam = flags & 1;
}

// Only bits 0, 2 and 3 may be set; bit 1 and the upper four must be clear.
bool BallFlagsValid(uint8_t flags) { return (flags & ~0x0Du) == 0; }

void RallyPhaseFromTeamStates(const int (&teamStates)[2], int& rallyPhase, int& phaseTeam)
{
    rallyPhase = 0;
    phaseTeam = 1;
    if (teamStates[0] == kTeamWaitServeState) {
        phaseTeam = 0;
        return;
    }
    for (int team = 0; team < 2; ++team) {
        int state = teamStates[team];
        if (state >= kTeamFirstTouchState && state <= kTeamThirdTouchState) {
            rallyPhase = state - kTeamFirstTouchState + 1;
            phaseTeam = team;
            return;
        }
    }
}
