// The rally: counts each team's touches, judges landings and faults and tells both
// teams; the end of the rally goes to RfEndPointState.
#pragma once
#include "sim/statemachine/RefereeState.h"

class Team;

class RfPlayState : public RefereeState {
public:
    explicit RfPlayState(Referee* owner);
    void Enter() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float) override {}

    uint8_t leftTouches = 0;
    uint8_t rightTouches = 0;

private:
    BaseState* Touch(bool ballInLeftHalf, bool stays);
    BaseState* Landing(float x, float z);
};
