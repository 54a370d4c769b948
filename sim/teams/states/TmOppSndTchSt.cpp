/*
 * Team state for the opponents' second touch. Enter places an all-computer team's block once, on
 * the attack line if OpposingAttackZ can already give one, otherwise on their receiver, and
 * blockPlanned records the first case. Execute then calls DecideBlock only if that flag is set. A
 * team with a human skips all of this and runs its two control slots.
 */
#include "sim/teams/states/TmOppSndTchSt.h"

#include "sim/athletes/Player.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/OpposingAttack.h"

void TmOppSndTchSt::Enter()
{
    blockPlanned = 0;
    Player* due = team->GetActivePlayer();
    if (!AllCpu() || !due)
        return;
    const Team* other = team->GetOpponent();
    float z = 0.0f;
    if (OpposingAttackZ(*team, z)) {
        team->GetFormation().BlockPosition(z, 3);
        blockPlanned = 1;
    } else if (const Player* receiver = other ? other->GetReceiver() : nullptr) {
        team->GetFormation().BlockPosition(receiver->Position().z, due->current.kind == CmdMove ? 1 : 3);
    }
}

void TmOppSndTchSt::Execute(float dt)
{
    if (!AllCpu()) {
        if (!team->GetActivePlayer())
            team->HumanButtons();
        team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
        team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        return;
    }
    if (blockPlanned)
        team->DecideBlock();
}

int TmOppSndTchSt::OnTeamMessage(int message)
{
    int next = id;
    switch (message) {
    case kMsgBallOppHalf:
        // A last touch by this team, such as a block, restarts the opponents' count at one.
        next = Own() ? kTmOppFirstTouch : kTmOppThirdTouch;
        break;
    case kMsgOutOwnSide: next = kTmOppPoint; break;
    case kMsgOutOppSide:
        Mood(kPlayerEventBallOut, 0);
        next = kTmOppPoint;
        break;
    case kMsgTapeIntoOpp: break;
    default: next = UsualNextState(message); break;
    }
    // Tape contact passes this test too, so it stops a human team's active player although the
    // state stays the same.
    if (message != kMsgBallOwnHalf && message != kMsgBallOppHalf && !AllCpu())
        OrderStop(team->GetActivePlayer());
    return next;
}
