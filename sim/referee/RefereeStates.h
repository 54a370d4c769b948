// The six states a referee owns.
#pragma once
#include "sim/referee/states/RfDispState.h"
#include "sim/referee/states/RfEndPointState.h"
#include "sim/referee/states/RfNetPlayState.h"
#include "sim/referee/states/RfPlayState.h"
#include "sim/referee/states/RfPreGameState.h"
#include "sim/referee/states/RfStartPointState.h"

// The states are held by value and share one referee, so a pointer to a state is good only while
// this struct lives. RfNetPlayState also reaches endPoint through it to clear timeoutTeam.
struct RefereeStates {
    explicit RefereeStates(Referee* referee)
        : preGame(referee), disp(referee), startPoint(referee), play(referee), endPoint(referee), netPlay(referee)
    {
    }

    RfPreGameState preGame;
    RfDispState disp;
    RfStartPointState startPoint;
    RfPlayState play;
    RfEndPointState endPoint;
    RfNetPlayState netPlay;
};
