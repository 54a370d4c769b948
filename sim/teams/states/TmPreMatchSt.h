// Before a set: entered at the start of the match and after each set; waits for the set start ('d') and goes to TmDispSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmPreMatchSt : public TeamRallyState {
public:
    explicit TmPreMatchSt(Team* owner) : TeamRallyState(kTmPreMatch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
};
