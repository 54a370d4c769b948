// Before each set: entered at the start of the match and after a set; sets the ends
// and the first server and starts the set, or ends the match once a team has two sets.
#pragma once
#include "sim/statemachine/RefereeState.h"

class RfPreGameState : public RefereeState {
public:
    explicit RfPreGameState(Referee* owner);
    void Enter() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float) override {}
};
