// The athletes walk to their places: entered after the set start or a point; waits
// until both teams stand ready and goes to RfStartPointState.
#pragma once
#include "sim/statemachine/RefereeState.h"

class RfDispState : public RefereeState {
public:
    explicit RfDispState(Referee* owner);
    void Enter() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float dt) override;
};
