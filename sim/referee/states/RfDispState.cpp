/*
 * Holds the match until the teams have taken their places. Execute polls both teams and posts
 * kRefTeamsReady, and OnMessage answers that message with the change of state.
 */
#include "sim/referee/states/RfDispState.h"

#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"

RfDispState::RfDispState(Referee* owner) : RefereeState(kRfDisp, owner) {}

void RfDispState::Enter()
{
    GetRallyHooks().ResetNet();
    GetRallyHooks().SetReplayRecording(false);
}

void RfDispState::Execute(float)
{
    const Team* left = referee->GetLeftTeam();
    const Team* right = referee->GetRightTeam();
    // A missing team keeps the match waiting, as both pointers are tested before IsReady is
    // called.
    if (left && right && left->IsReady(kTmDisp) && right->IsReady(kTmDisp))
        referee->Post(kRefTeamsReady);
}

BaseState* RfDispState::OnMessage(int32_t message, const uint8_t*)
{
    return message == kRefTeamsReady ? referee->StateById(kRfStartPoint) : this;
}
