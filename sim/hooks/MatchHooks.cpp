/*
 * Keeps one installed hook pointer, with a static base object standing in for null, and takes the
 * game lock by default.
 */
#include "sim/hooks/MatchHooks.h"

#include "sim/hooks/MatchLocks.h"

namespace {

MatchHooks g_NoHooks;
MatchHooks* g_Hooks = &g_NoHooks;

}  // namespace

MatchHooks& GetMatchHooks() { return *g_Hooks; }
void SetMatchHooks(MatchHooks* hooks) { g_Hooks = hooks ? hooks : &g_NoHooks; }

void MatchHooks::LockGame() { MatchLocks::Game().lock(); }
void MatchHooks::UnlockGame() { MatchLocks::Game().unlock(); }
