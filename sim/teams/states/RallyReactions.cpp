#include "sim/teams/states/RallyReactions.h"

#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Team.h"

void PlayRallyReactions(Team& team, const int16_t (&clips)[5])
{
    team.activePosition = kNoSlot;
    const int a = NextRandom() % 4;
    const int b = a + 1 + NextRandom() % (4 - a);
    for (int position = 0; position < 2; ++position) {
        Player* p = team.PlayerByOrder(position);
        if (!p)
            continue;
        ClearOrders(p);
        p->PlayAnimation(clips[position == 0 ? a : b], p->GetFacing());
    }
}
