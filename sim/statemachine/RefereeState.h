// The base of the referee's states: a state that knows its referee.
#pragma once
#include "sim/statemachine/BaseState.h"

class Referee;

class RefereeState : public BaseState {
public:
    RefereeState(int32_t stateId, Referee* owner) : BaseState(stateId), referee(owner) {}

    // State
    Referee* referee;

protected:
    ~RefereeState() = default;
};
