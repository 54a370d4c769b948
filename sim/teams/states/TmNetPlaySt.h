// A team on a network client: entered at load; ignores every message and forwards the local input to the host.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmNetPlaySt : public TeamRallyState {
public:
    explicit TmNetPlaySt(Team* owner) : TeamRallyState(kTmNetPlay, owner) {}
    void Enter() override;
    void Execute(float dt) override;
};
