// The point has ended: entered from the serve check or the rally; after the pause it
// scores the point, grants time-outs, changes sides and picks the cut-scene, then
// goes to RfDispState, or to RfPreGameState after a set.
#pragma once
#include "sim/statemachine/RefereeState.h"

class Team;

class RfEndPointState : public RefereeState {
public:
    explicit RfEndPointState(Referee* owner);
    void Enter() override;
    void Exit() override;
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    void Execute(float dt) override;

    Team* timeoutTeam = nullptr;
    int16_t pendingGesture = -1;
    bool pauseStarted = false;

private:
    void StartPause();
    void TakeTimeoutRequests();
    BaseState* AwardPoint();
    void ChooseScene(Team* winner, Team* loser);
};
