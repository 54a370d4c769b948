/*
 * Refills the two time-outs before a set and, on the set start message, lines both athletes up for
 * serve or reception before play moves on.
 */
#include "sim/teams/states/TmPreMatchSt.h"

#include "shell/session/NetRole.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Team.h"

void TmPreMatchSt::Enter() { team->SetTimeoutsLeft(2); }

int TmPreMatchSt::OnTeamMessage(int message)
{
    if (message != kMsgSetStart)
        return id;
    // A network client changes state without placing anyone itself.
    if (g_NetRole != kNetRoleClient) {
        FormationFor(team->IsServing() ? kPhaseServe : kPhaseReception);
        for (int position = 0; position < 2; ++position)
            OrderPlace(team->PlayerByOrder(position), team->RoleTarget(position));
    }
    return kTmDisp;
}
