// From the whistle to the serve: runs the serve clock and checks the serve (zone and
// crossing); a good serve goes to RfPlayState, a fault to RfEndPointState.
#pragma once
#include "sim/statemachine/RefereeState.h"

class Team;

class RfStartPointState : public RefereeState {
public:
    explicit RfStartPointState(Referee* owner);
    void Enter() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float dt) override;

    float serveClock = 0.0f;

private:
    BaseState* ServeCheck(Team* server);
};
