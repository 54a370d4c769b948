/*
 * Links the state machine to the rally rules. OnMessage asks the state's OnTeamMessage for an id
 * and has the team turn it into a state object; states pass the messages they do not treat
 * specially to UsualNextState. The remaining methods are shorthands that act on the team, its
 * formation and its controls.
 */
#include "sim/teams/states/TeamRallyState.h"

#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/RallyHelpers.h"

bool TeamRallyState::Own() const
{
    const RallyBall* ball = GetRallyBall();
    const Player* toucher = ball ? ball->LastToucher() : nullptr;
    // Without a ball or a toucher this is false, so OwnOrOppPoint then gives the point to this
    // team.
    return toucher && (toucher == team->players[0] || toucher == team->players[1]);
}

bool TeamRallyState::PreviousWasServe() const { return team->PreviousStateId() == kTmWaitServe; }
bool TeamRallyState::TwoHumans() const { return team->Control().BothHuman(); }
bool TeamRallyState::AllCpu() const { return team->Control().IsAllCpu(); }

void TeamRallyState::Mood(int event, int direction)
{
    team->AdjustMood(kNoSlot, static_cast<PlayerEvent>(event), static_cast<uint8_t>(direction));
}

void TeamRallyState::Roles() { team->GetFormation().AssignRoles(false, kNoSlot); }
void TeamRallyState::Spots() { team->SendPlayersToSpots(-1, CmdMove); }
void TeamRallyState::FormationFor(int phase) { team->ComputeFormation(phase, -1); }

int TeamRallyState::UsualNextState(int message)
{
    switch (message) {
    case kMsgFault: return OwnOrOppPoint();
    case kMsgInOwnCourt: return kTmOwnPoint;
    case kMsgInOppCourt: return kTmOppPoint;
    case kMsgTapeIntoOwn: return kTmOwnFirstTouch;
    case kMsgTapeIntoOpp: return kTmOppFirstTouch;
    // The approach formation is computed before the switch, so its spots are ready when the
    // first-touch state is entered.
    case kMsgBallOwnHalf: FormationFor(kPhaseApproach); return kTmOwnFirstTouch;
    default: return id;
    }
}
RallyBall* TeamRallyState::Ball() const { return GetRallyBall(); }

BaseState* TeamRallyState::OnMessage(int32_t message, const uint8_t*)
{
    const int next = OnTeamMessage(message);
    // Both the state's own id and an id without a state keep the current state.
    BaseState* state = next == id ? nullptr : team->StateById(next);
    return state ? state : this;
}

void TeamRallyState::HandOverAttack(Player* attacker)
{
    if (!AllCpu()) {
        TeamControl& control = team->Control();
        control.StartAction(SlotFor(*team, attacker), kModeAttack, attacker);
        if (TwoHumans()) {
            // The partner has the other index: attacker 1 gives 0. With two humans the attacker
            // must not be null, as it is dereferenced here.
            Player* partner = team->PlayerByIndex(1 - attacker->index);
            control.StartAction(SlotFor(*team, partner), kModeReception, partner);
        }
    }
    Team* other = team->GetOpponent();
    if (other && !other->Control().IsAllCpu())
        other->Hud().ShowHitter(attacker);
}
