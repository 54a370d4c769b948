// The five drill states of one team, by id, for the training state that puts its
// teams into a drill.
#pragma once
#include "sim/drills/TmAtkTrainingSt.h"
#include "sim/drills/TmRecTrainingSt.h"
#include "sim/drills/TmSetTrainingSt.h"
#include "sim/drills/TmSrvcTrainingSt.h"
#include "sim/drills/TmWallTrainingSt.h"
#include "sim/teams/TeamStateId.h"

struct DrillStates {
    explicit DrillStates(Team* team) : serve(team), reception(team), set(team), attack(team), wall(team) {}

    // The state of a drill id (14 to 18), or null.
    TeamState* ById(int id)
    {
        switch (id) {
        case kTmServeTraining: return &serve;
        case kTmReceiveTraining: return &reception;
        case kTmSetTraining: return &set;
        case kTmAttackTraining: return &attack;
        case kTmWallTraining: return &wall;
        default: return nullptr;
        }
    }

    TmSrvcTrainingSt serve;
    TmRecTrainingSt reception;
    TmSetTrainingSt set;
    TmAtkTrainingSt attack;
    TmWallTrainingSt wall;
};
