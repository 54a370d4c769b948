// The ball value and flags byte of the ball messages: the ball scale with offsets for
// the first-touch flag and the team whose plan chose a hitter, and the rally phase.
#pragma once
#include <cstdint>

constexpr float kFirstTouchOffset = 10000.0f;
constexpr float kHitterTeam0Offset = 1000.0f;
constexpr float kHitterTeam1Offset = 2000.0f;
constexpr int kNoHitterTeam = -1;

struct BallValue {
    float scale = 1.0f;
    bool firstTouch = false;
    int hitterTeam = kNoHitterTeam;  // 0, 1 or none
};

float EncodeBallValue(const BallValue& value);
// False for a value whose scale, once the offsets are off, is not a finite number
// above 0 (the ball advances by dt / scale).
bool DecodeBallValue(float encoded, BallValue& value);

// Rally phase 0 to 3 in bits 2-3, the phase's team in bit 0.
uint8_t EncodeBallFlags(int rallyPhase, int phaseTeam);
void DecodeBallFlags(uint8_t flags, int& rallyPhase, int& phaseTeam);
bool BallFlagsValid(uint8_t flags);

// The phase from the two teams' rally states (3 waiting for the serve, 4 to 6 the
// first to third touch): phase 0 while team 0 waits for the serve, else 1 to 3 by the
// first team (team 0 first) in a touch state, else 0.
void RallyPhaseFromTeamStates(const int (&teamStates)[2], int& rallyPhase, int& phaseTeam);
