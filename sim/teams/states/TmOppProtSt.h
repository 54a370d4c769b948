// Rally won: entered when the rally ends for this team; the athletes cheer; 'k' goes to TmDispSt, 'r' to TmPreMatchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOppProtSt : public TeamRallyState {
public:
    explicit TmOppProtSt(Team* owner) : TeamRallyState(kTmOppPoint, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
};
