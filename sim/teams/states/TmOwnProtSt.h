// Rally lost: entered when the rally ends against this team; the athletes play a reaction; the next rally ('k') goes to TmDispSt, the set end ('r') to TmPreMatchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOwnProtSt : public TeamRallyState {
public:
    explicit TmOwnProtSt(Team* owner) : TeamRallyState(kTmOwnPoint, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
};
