// The seventeen states a team owns, in the order of their ids.
#pragma once
#include "sim/teams/states/TmDispSt.h"
#include "sim/teams/states/TmNetPlaySt.h"
#include "sim/teams/states/TmOppFstTchSt.h"
#include "sim/teams/states/TmOppProtSt.h"
#include "sim/teams/states/TmOppSndTchSt.h"
#include "sim/teams/states/TmOppTrdTchSt.h"
#include "sim/teams/states/TmOwnFstTchSt.h"
#include "sim/teams/states/TmOwnProtSt.h"
#include "sim/teams/states/TmOwnSndTchSt.h"
#include "sim/teams/states/TmOwnTrdTchSt.h"
#include "sim/teams/states/TmPreMatchSt.h"
#include "sim/teams/states/TmTrainingSt.h"
#include "sim/teams/states/TmWaitSrvcSt.h"

struct TeamStates {
    explicit TeamStates(Team* team)
        : preMatch(team), disp(team), waitServe(team), ownFirst(team), ownSecond(team), ownThird(team),
          ownPoint(team), oppFirst(team), oppSecond(team), oppThird(team), oppPoint(team),
          serveTraining(kTmServeTraining, team), receiveTraining(kTmReceiveTraining, team),
          setTraining(kTmSetTraining, team), attackTraining(kTmAttackTraining, team),
          wallTraining(kTmWallTraining, team), netPlay(team)
    {
    }

    // The state of an id, or null for an id without one.
    TeamRallyState* ById(int id)
    {
        switch (id) {
        case kTmPreMatch: return &preMatch;
        case kTmDisp: return &disp;
        case kTmWaitServe: return &waitServe;
        case kTmOwnFirstTouch: return &ownFirst;
        case kTmOwnSecondTouch: return &ownSecond;
        case kTmOwnThirdTouch: return &ownThird;
        case kTmOwnPoint: return &ownPoint;
        case kTmOppFirstTouch: return &oppFirst;
        case kTmOppSecondTouch: return &oppSecond;
        case kTmOppThirdTouch: return &oppThird;
        case kTmOppPoint: return &oppPoint;
        case kTmServeTraining: return &serveTraining;
        case kTmReceiveTraining: return &receiveTraining;
        case kTmSetTraining: return &setTraining;
        case kTmAttackTraining: return &attackTraining;
        case kTmWallTraining: return &wallTraining;
        case kTmNetPlay: return &netPlay;
        default: return nullptr;
        }
    }

    TmPreMatchSt preMatch;
    TmDispSt disp;
    TmWaitSrvcSt waitServe;
    TmOwnFstTchSt ownFirst;
    TmOwnSndTchSt ownSecond;
    TmOwnTrdTchSt ownThird;
    TmOwnProtSt ownPoint;
    TmOppFstTchSt oppFirst;
    TmOppSndTchSt oppSecond;
    TmOppTrdTchSt oppThird;
    TmOppProtSt oppPoint;
    TmTrainingSt serveTraining;
    TmTrainingSt receiveTraining;
    TmTrainingSt setTraining;
    TmTrainingSt attackTraining;
    TmTrainingSt wallTraining;
    TmNetPlaySt netPlay;
};
