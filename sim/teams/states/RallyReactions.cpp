/*
 * Ends the rally for both athletes: neither stays active, and each drops its orders and starts its
 * own reaction clip.
 */
#include "sim/teams/states/RallyReactions.h"

#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Team.h"

void PlayRallyReactions(Team& team, const int16_t (&clips)[5])
{
    team.activePosition = kNoSlot;
    // Two different clips of the five, the second drawn after the first.
    const int first = NextRandom() % 4;
    // With first between 0 and 3 the divisor is at least 1; first 1 allows 2 to 4, first 3 just 4.
    const int second = first + 1 + NextRandom() % (4 - first);
    for (int position = 0; position < 2; ++position) {
        Player* athlete = team.PlayerByOrder(position);
        if (!athlete) continue;
        ClearOrders(athlete);
        athlete->PlayAnimation(clips[position == 0 ? first : second], athlete->GetFacing());
    }
}
