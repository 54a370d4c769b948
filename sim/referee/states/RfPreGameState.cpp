/*
 * Opens a set and passes the match on to the placing of the athletes. Enter prepares the teams and
 * posts kRefSetStart, and OnMessage relays it to both teams before changing state.
 */
#include "sim/referee/states/RfPreGameState.h"

#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"

RfPreGameState::RfPreGameState(Referee* owner) : RefereeState(kRfPreGame, owner) {}

void RfPreGameState::Enter()
{
    Referee& r = *referee;
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    if (!a || !b)
        return;
    // After a point, AwardPoint has already set up the set and started its scene, so only a fresh
    // start does that here.
    if (r.Machine().PreviousStateId() == kRfEndPoint) {
        if (a->GetSetsWon() >= kMatchSetsToWin || b->GetSetsWon() >= kMatchSetsToWin) {
            GetRallyHooks().EndMatch();
            // No message is posted, so a finished match stays in this state.
            return;
        }
    } else {
        // With no sets won team 0 starts on the left; with one, team 1 does.
        const bool even = (a->GetSetsWon() + b->GetSetsWon()) % 2 == 0;
        Team* left = even ? a : b;
        Team* right = even ? b : a;
        left->SetSideSign(-1);
        right->SetSideSign(1);
        r.SetEnds(left, right);
        r.SetupSet();
        r.SetTeamSlot(0, left);
        r.SetTeamSlot(1, right);
        GetRallyHooks().StartScript("PreMatch");
    }
    r.ChooseFirstServer();
    r.Post(kRefSetStart);
}

BaseState* RfPreGameState::OnMessage(int32_t message, const uint8_t*)
{
    if (message != kRefSetStart)
        return this;
    referee->TeamInSlot(0)->Post(kMsgSetStart);
    referee->TeamInSlot(1)->Post(kMsgSetStart);
    return referee->StateById(kRfDisp);
}
