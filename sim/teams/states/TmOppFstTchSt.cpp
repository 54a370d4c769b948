/*
 * Runs the defence while the opponents are due to touch the ball first. Enter separates computer
 * teams, which may draw new roles and go to their spots, from human teams, which get their
 * controls. Execute then repeats the role draw or feeds the input each step, until a message moves
 * the rally on or ends it.
 */
#include "sim/teams/states/TmOppFstTchSt.h"

#include "platform/Random.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Team.h"

void TmOppFstTchSt::Enter()
{
    team->plainReceptionSlot = kNoSlot;
    team->formation.firstTouchSlot = kNoSlot;
    const Team* other = team->GetOpponent();
    if (AllCpu()) {
        team->SetBlockDecided(0);
        keepRoles = 0;
        // Once the opponents have a hitter, or when there is no opponent, the roles are frozen for
        // this visit.
        if (other && !other->GetHitter())
            RollRoles();
        else
            keepRoles = 1;
        Spots();
        return;
    }
    // A human team that already has an active athlete keeps its controls and spots as they are.
    if (team->GetActivePlayer())
        return;
    TeamControl& control = team->Control();
    if (!TwoHumans()) {
        control.StartAction(team->GetHumanSlot(), kModeFree, team->PlayerByOrder(team->formation.roles[0]));
        Spots();
    } else {
        control.StartAction(team->GetHumanSlot(), kModeReception, team->PlayerByIndex(0));
        control.StartAction(team->GetPartnerSlot(), kModeReception, team->PlayerByIndex(1));
    }
}

void TmOppFstTchSt::RollRoles()
{
    // Each roll has a one in ten chance of freezing the roles; otherwise they are assigned again.
    // Execute rolls every step, so the freeze comes after about ten rolls on average.
    if (NextRandom() % 10 == 0)
        keepRoles = 1;
    else
        team->GetFormation().AssignRoles(true, kNoSlot);
}

void TmOppFstTchSt::Execute(float dt)
{
    const Team* other = team->GetOpponent();
    if (!AllCpu()) {
        if (!team->GetActivePlayer())
            team->HumanButtons();
        team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
        team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        return;
    }
    if (!keepRoles && !team->GetActivePlayer() && other && !other->GetHitter())
        RollRoles();
}

int TmOppFstTchSt::OnTeamMessage(int message)
{
    int next = id;
    switch (message) {
    case kMsgBallOppHalf:
        // Our own touch (a block kept in their half) starts their count again.
        if (Own())
            break;
        // After a serve, a team without two humans and without an active athlete takes fresh roles
        // and spots before the second touch.
        if (PreviousWasServe() && !team->GetActivePlayer() && !TwoHumans()) {
            Roles();
            Spots();
        }
        next = kTmOppSecondTouch;
        break;
    case kMsgOutOwnSide:
    case kMsgOutOppSide:
        // Direction 1 marks a loss, when this team touched the ball last; 0 marks a gain.
        Mood(kPlayerEventBallOut, Own() ? 1 : 0);
        next = OwnOrOppPoint();
        break;
    case kMsgInOppCourt:
        Mood(kPlayerEventUntouchedBall, 0);
        next = kTmOppPoint;
        break;
    // A serve dropping off the tape into this half loses the point at once; later in a rally the
    // ball is still playable.
    case kMsgTapeIntoOwn: next = PreviousWasServe() ? kTmOwnPoint : kTmOwnFirstTouch; break;
    case kMsgTapeIntoOpp: break;
    default: next = UsualNextState(message); break;
    }
    if (!AllCpu() && (next == kTmOwnPoint || next == kTmOppPoint))
        OrderStop(team->GetActivePlayer());
    return next;
}
