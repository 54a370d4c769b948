// The ball comes to this side: entered when it crosses the net; chooses the receiver and plays the first touch; a touch that keeps the ball here goes to TmOwnSndTchSt.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmOwnFstTchSt : public TeamRallyState {
public:
    explicit TmOwnFstTchSt(Team* owner) : TeamRallyState(kTmOwnFirstTouch, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;

    // Chooses the receiver of the ball coming down and starts its approach.
    void ChooseReceiver();

    uint8_t newDue = 0;
    uint8_t lowBall = 0;
    float reactionDelay = 0.0f;

private:
    void CpuReception();
    // The steps of CpuReception.
    void AttackAtOnce(RallyBall& ball, Player* receiver);
    void PlayDiveOn(RallyBall& ball, Player* receiver);
    bool ReceptionSucceeds(Player* receiver, float speed);
    bool HardServeShanked(float speed) const;
    void PlayGoodReception(RallyBall& ball, Player* receiver, int shot);
    void PlayPoorReception(RallyBall& ball, Player* receiver, int shot, float speed);
    void HitterReturn();
};
