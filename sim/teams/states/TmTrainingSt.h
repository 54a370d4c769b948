// A drill state: the drills run in the training state, which replaces it; until then it stays where it is.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmTrainingSt : public TeamRallyState {
public:
    TmTrainingSt(int stateId, Team* owner) : TeamRallyState(stateId, owner) {}
};
