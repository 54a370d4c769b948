#include "sim/athletes/AthleteWorld.h"

#include "sim/athletes/MatchAthleteWorld.h"

namespace {

MatchAthleteWorld g_MatchWorld;
AthleteWorld* g_World = &g_MatchWorld;

}  // namespace

AthleteWorld& GetAthleteWorld() { return *g_World; }
void SetAthleteWorld(AthleteWorld* world) { g_World = world ? world : &g_MatchWorld; }

int TeamIndexOf(const Player* player) { return player ? g_World->TeamIndex(*player) : 0; }
Player* TeamPlayer(int team, int index) { return g_World->PlayerByIndex(team, index); }
