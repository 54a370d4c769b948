/*
 * Team state for the opponents' third touch. When the other side has no attacker, Enter prepares
 * for an ordinary ball and sends the team back to formation; otherwise a computer team moves its
 * block to the line given by OpposingAttackZ. Execute lets the computer time the block while a
 * player is active, or runs the human controls.
 */
#include "sim/teams/states/TmOppTrdTchSt.h"

#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/OpposingAttack.h"

void TmOppTrdTchSt::Enter()
{
    Player* due = team->GetActivePlayer();
    if (!due)
        return;
    const Team* other = team->GetOpponent();
    if (other && !other->GetAttacker()) {
        if (!AllCpu()) {
            TeamControl& control = team->Control();
            if (!TwoHumans())
                control.StartAction(team->GetHumanSlot(), kModeFree, team->PlayerByOrder(0));
            else
                control.StartAction(due->index == 0 ? team->GetHumanSlot() : team->GetPartnerSlot(),
                                    kModeReception, due);
        }
        team->ResetToFormation();
        return;
    }
    float z = 0.0f;
    if (AllCpu() && OpposingAttackZ(*team, z))
        team->GetFormation().BlockPosition(z, 3);
}

void TmOppTrdTchSt::Execute(float dt)
{
    if (!AllCpu()) {
        const Team* other = team->GetOpponent();
        if (!team->GetActivePlayer() && other && other->plainReceptionSlot == kNoSlot)
            team->HumanButtons();
        team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
        team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        return;
    }
    if (team->GetActivePlayer())
        team->DecideBlock();
}

int TmOppTrdTchSt::OnTeamMessage(int message)
{
    switch (message) {
    case kMsgBallOppHalf:
        // Their fourth touch, unless the last touch was ours (a block).
        if (Own())
            return kTmOppFirstTouch;
        Mood(kPlayerEventBallOut, 0);
        return kTmOppPoint;
    // The ball is the opponents' to play, so out on either side or down in their court wins the
    // rally; kTmOppPoint is the winner's state.
    case kMsgOutOwnSide:
    case kMsgOutOppSide:
    case kMsgInOppCourt:
        Mood(kPlayerEventBallOut, 0);
        return kTmOppPoint;
    case kMsgTapeIntoOpp: return id;
    default: return UsualNextState(message);
    }
}
