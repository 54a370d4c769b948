// The opponents' attack is due: the block is timed against the attacker; the ball coming over goes to TmOwnFstTchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOppTrdTchSt : public TeamRallyState {
public:
    explicit TmOppTrdTchSt(Team* owner) : TeamRallyState(kTmOppThirdTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;
};
