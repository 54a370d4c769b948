// The seventeen states a team owns, in the order of their ids: the rally states, the
// five drills and the network mirror.
#pragma once
#include "sim/drills/DrillStates.h"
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
#include "sim/teams/states/TmWaitSrvcSt.h"

// Holds every state by value, so the pointers handed to the state machine stay valid exactly as
// long as this object, which Team creates and deletes. Switching states therefore allocates
// nothing, and fields of a state keep their values between visits unless its Enter resets them.
struct TeamStates {
    // Team's constructor passes itself here before it has set points, serving and activePosition,
    // so a state's constructor must not read them.
    explicit TeamStates(Team* team)
        : preMatch(team), disp(team), waitServe(team), ownFirst(team), ownSecond(team), ownThird(team),
          ownPoint(team), oppFirst(team), oppSecond(team), oppThird(team), oppPoint(team),
          drills(team), netPlay(team)
    {
    }

    // The state of an id, or null for an id without one.
    TeamState* ById(int id)
    {
        // Ids 12, 13 and 20 have no state and give null. TeamRallyState::OnMessage takes null as
        // staying put, and Team::Init filters its start id before asking.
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
        case kTmServeTraining:
        case kTmReceiveTraining:
        case kTmSetTraining:
        case kTmAttackTraining:
        // The five drill ids are resolved by the one drills member, so a new drill needs its case
        // here as well as in DrillStates.
        case kTmWallTraining: return drills.ById(id);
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
    DrillStates drills;
    TmNetPlaySt netPlay;
};
