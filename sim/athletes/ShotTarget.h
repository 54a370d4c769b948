// Where the computer aims a shot: a point at a chosen distance from one opponent and
// no closer to the other, inside the opponents' court.
#pragma once
#include "shell/GameNumbers.h"
#include "shell/maths/Maths.h"
#include "sim/teams/StickBits.h"

class Player;

// The target of a computer shot (aim kind kAimHit to kAimJumpServe, power 0..100) in world coordinates with
// y = 0; the middle of the opponents' base line when no point fits.
void ChooseShotTarget(Player& athlete, int kind, float power, Vec3& out);
