#include "sim/athletes/AthleteWorld.h"

namespace {

AthleteWorld g_EmptyWorld;
AthleteWorld* g_World = &g_EmptyWorld;

}  // namespace

AthleteWorld& GetAthleteWorld() { return *g_World; }
void SetAthleteWorld(AthleteWorld* world) { g_World = world ? world : &g_EmptyWorld; }

int TeamIndexOf(const Player* player) { return player ? g_World->TeamIndex(*player) : 0; }
Player* TeamPlayer(int team, int index) { return g_World->PlayerByIndex(team, index); }
