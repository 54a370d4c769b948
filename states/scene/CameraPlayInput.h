// Fills the camera director's record of the play from the running simulation: both
// teams, the ball and its touch slot, the network touch phase and a drill's step.
// The play states fill it once per frame before the director runs.
#pragma once
#include <cstdint>

#include "graphics/camera/MatchCameraInput.h"

class Player;

void FillCameraInput(MatchCameraInput& out, uint8_t gameStateId, int8_t drillStep, bool replayPlaying = false);
// The athlete who plays the current touch: the one in the ball's first touch slot,
// else the team's receiver, setter or attacker by its touch state; null when none.
Player* TouchAthlete();
