// The third touch is due: the attack, or a plain reception over the net when the attacker is late; a further touch here is a fourth touch.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOwnTrdTchSt : public TeamRallyState {
public:
    explicit TmOwnTrdTchSt(Team* owner) : TeamRallyState(kTmOwnThirdTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;
    void Exit() override;

private:
    void ExecuteCpu();
};
