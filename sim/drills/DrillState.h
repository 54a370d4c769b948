// The base of the five drill states. Entered when the training state puts the team
// into a drill, a drill opens the same way each time (the marker cleared, its athletes
// bound, the attacker's hold of the ball let go, the attempt set up, its tutorial
// started) and never leaves its state on a message; each drill's steps run in Execute.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/statemachine/TeamState.h"

class DrillState : public TeamState {
public:
    // What a drill's opening does besides binding its athletes.
    struct Opening {
        const char* tutorial;       // the script played at the start
        bool releasesAttackerHold;  // the drill has an attacker who may hold the ball
        bool setsUpAttempt;         // the attempt's step starts over
    };

    DrillState(int stateId, Team* owner, Opening opening) : TeamState(stateId, owner), opening(opening) {}

    // The common opening.
    void Enter() final;
    // Drills never leave their state.
    BaseState* OnMessage(int32_t message, const uint8_t* data) final;

protected:
    // The point the cleared marker keeps.
    virtual Vec3 MarkerPoint() const = 0;
    // Binds the drill's athletes; false when the team only plays opposite the drill
    // team, which then opens nothing more.
    virtual bool BindAthletes() = 0;

private:
    Opening opening;
};
