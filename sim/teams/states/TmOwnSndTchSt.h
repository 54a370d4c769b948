// The second touch is due: the set, or an attack straight from a planned first touch; a touch that keeps the ball here goes to TmOwnTrdTchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOwnSndTchSt : public TeamRallyState {
public:
    explicit TmOwnSndTchSt(Team* owner) : TeamRallyState(kTmOwnSecondTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;
    void Exit() override;

    uint8_t planned = 0;
    uint8_t setterSlot = kNoSlot;

private:
    void ExecuteHuman(float dt);
    void ExecuteCpu();
    void AimSetAtAttacker();
};
