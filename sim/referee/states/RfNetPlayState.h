// The referee of a network client: mirrors what the host reports; the state never
// changes by itself.
#pragma once
#include "sim/statemachine/RefereeState.h"

class RfNetPlayState : public RefereeState {
public:
    explicit RfNetPlayState(Referee* owner);
    void Enter() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float) override {}

    uint8_t phase = 0;
};
