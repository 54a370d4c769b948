// The point-mass rules shared by the hair chain and the net: a damped Verlet step and
// three ways of pulling points toward each other.
#pragma once
#include "shell/maths/Maths.h"

// new = 1.999 position - 0.999 previous + (0, fall, 0); fall is one step's drop under
// gravity. With skipWhenResting, a point that moved less than 0.01 on every axis stays
// and the result is false.
bool VerletStep(Vec3& position, Vec3& previous, float fall, bool skipWhenResting);
// Moves both points toward the rest length (given squared) without a square root.
void DistanceConstraint(Vec3& a, Vec3& b, float squaredLength);
// a moves the fraction of the way to b.
void PullToward(Vec3& a, const Vec3& b, float fraction);
// a alone moves toward the rest length from the anchor, whether too far or too close.
void AnchoredDistanceConstraint(Vec3& a, const Vec3& anchor, float squaredLength);
