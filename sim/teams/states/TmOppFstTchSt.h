// The opponents' first touch is due: entered when the ball goes to their half; the defenders take their spots; touches
// move it on as the rally transitions give.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOppFstTchSt : public TeamRallyState {
public:
    explicit TmOppFstTchSt(Team* owner) : TeamRallyState(kTmOppFirstTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;

    uint8_t keepRoles = 0;

private:
    void RollRoles();
};
