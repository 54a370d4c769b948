/*
 * Holds the installed AthleteWorld and passes the free shorthands on to it. The match world is in
 * place from the start and returns when null is installed, so the pointer needs no null test.
 */
#include "sim/athletes/AthleteWorld.h"

#include "sim/athletes/MatchAthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchLocks.h"

namespace {

MatchAthleteWorld g_MatchWorld;
AthleteWorld* g_World = &g_MatchWorld;

}  // namespace

AthleteWorld& GetAthleteWorld() { return *g_World; }
void SetAthleteWorld(AthleteWorld* world) { g_World = world ? world : &g_MatchWorld; }

int TeamIndexOf(const Player* player) { return player ? g_World->TeamIndex(*player) : 0; }
Player* TeamPlayer(int team, int index) { return g_World->PlayerByIndex(team, index); }

// TeamIndex is virtual, so the installed world picks the lock; it must give the same team again at
// UnlockPlayer.
void AthleteWorld::LockPlayer(const Player& p) { MatchLocks::Athlete(TeamIndex(p), p.index).lock(); }
void AthleteWorld::UnlockPlayer(const Player& p) { MatchLocks::Athlete(TeamIndex(p), p.index).unlock(); }
