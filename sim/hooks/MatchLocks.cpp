/*
 * Owns the shared locks and returns references to them; an athlete index of -1 takes slot 0 and 5
 * takes slot 1.
 */
#include "sim/hooks/MatchLocks.h"

namespace {

std::recursive_mutex g_GameLock;
std::recursive_mutex g_HudLock;
std::recursive_mutex g_AthleteLocks[2][2];

int ToSlot(int value) { return value <= 0 ? 0 : 1; }

}  // namespace

std::recursive_mutex& MatchLocks::Game() { return g_GameLock; }
std::recursive_mutex& MatchLocks::Hud() { return g_HudLock; }
std::recursive_mutex& MatchLocks::Athlete(int team, int index) { return g_AthleteLocks[ToSlot(team)][ToSlot(index)]; }
