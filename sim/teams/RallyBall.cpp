/*
 * Keeps a global pointer to the rally's ball without owning it.
 */
#include "sim/teams/RallyBall.h"

namespace {

RallyBall* g_RallyBall = nullptr;

}  // namespace

RallyBall* GetRallyBall() { return g_RallyBall; }
void SetRallyBall(RallyBall* ball) { g_RallyBall = ball; }
