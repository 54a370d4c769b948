// The base of a team's rally and drill states: a state that knows its team.
#pragma once
#include "sim/statemachine/BaseState.h"

class Team;

class TeamState : public BaseState {
public:
    TeamState(int32_t stateId, Team* owner) : BaseState(stateId), team(owner) {}

    // State
    Team* team;

protected:
    ~TeamState() = default;
};
