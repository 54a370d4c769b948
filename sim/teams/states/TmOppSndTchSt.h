// The opponents' second touch is due: the defenders move to block by the opposing receiver or attacker; the next touch goes to TmOppTrdTchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOppSndTchSt : public TeamRallyState {
public:
    explicit TmOppSndTchSt(Team* owner) : TeamRallyState(kTmOppSecondTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;

    uint8_t blockPlanned = 0;
};
