// Where the computer aims a shot: a point at a chosen distance from one opponent and
// no closer to the other, inside the opponents' court.
#pragma once
#include "shell/maths/Maths.h"
#include "sim/teams/StickBits.h"

class Player;

// Shot kinds of the target choice.
constexpr int kShotTargetHit = 0;
constexpr int kShotTargetLob = 1;
constexpr int kShotTargetServe = 2;
constexpr int kShotTargetJumpServe = 3;

// The target of a computer shot (kind 0..3, power 0..100) in world coordinates with
// y = 0; the middle of the opponents' base line when no point fits.
void ChooseShotTarget(Player& athlete, int kind, float power, Vec3& out);
