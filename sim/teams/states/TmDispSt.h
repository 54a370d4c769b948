// Between rallies: entered after the set start or the next-rally message; the athletes walk to their spots; the point start ('e') goes to TmWaitSrvcSt, the set end ('r') to TmPreMatchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmDispSt : public TeamRallyState {
public:
    explicit TmDispSt(Team* owner) : TeamRallyState(kTmDisp, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
};
