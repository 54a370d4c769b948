/*
 * Clears the touch slots and the hitter left from the last rally, orders the athletes to their
 * places and shows the gauges, then waits for the point start or the set end.
 */
#include "sim/teams/states/TmDispSt.h"

#include "shell/session/NetRole.h"
#include "sim/athletes/CommandKind.h"
#include "sim/teams/Team.h"

namespace {

constexpr float kBehindEndLine = 140.0f;

}  // namespace

void TmDispSt::Enter()
{
    team->activePosition = kNoSlot;
    team->hitter = nullptr;
    team->formation.firstTouchSlot = kNoSlot;
    team->formation.thirdTouchSlot = kNoSlot;
    team->secondTouchSlot = kNoSlot;
    if (g_NetRole != kNetRoleClient) {
        // The server's target must move before the spots are sent; side -1 gives x -140.
        if (team->IsServing())
            team->RoleTarget(0).x = static_cast<float>(team->GetSideSign()) * kBehindEndLine;
        team->SendPlayersToSpots(-1, CmdPlace);
    }
    team->UpdateGaugeValues();
    team->Hud().ShowGauges();
}

int TmDispSt::OnTeamMessage(int message)
{
    if (message == kMsgPointStart)
        return kTmWaitServe;
    if (message == kMsgSetOver)
        return kTmPreMatch;
    return id;
}
