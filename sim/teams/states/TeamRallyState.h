// The base of a team's states: entered when the team's machine switches to it, it
// answers the team messages with the id of the next state (its own id to stay) and
// runs once per step while current.
#pragma once
#include <cstdint>

#include "sim/statemachine/TeamState.h"
#include "sim/teams/TeamStateId.h"

class Player;
class RallyBall;
class Team;

class TeamRallyState : public TeamState {
public:
    TeamRallyState(int stateId, Team* owner) : TeamState(stateId, owner) {}
    virtual ~TeamRallyState() = default;

    // Runs once each time the state becomes current.
    void Enter() override {}
    // Handles one team message; the id of the next state (this id to stay). Team
    // messages carry no data.
    virtual int OnTeamMessage(int message) { (void)message; return id; }
    // The machine's form: the embedded state of the id OnTeamMessage gives.
    BaseState* OnMessage(int32_t message, const uint8_t* data) final;
    // Runs each step while the state is current and no switch is under way.
    void Execute(float dt) override { (void)dt; }

protected:
    // Shorthands of the rally rules
    bool Own() const;            // the ball's last toucher belongs to this team
    bool PreviousWasServe() const;
    bool TwoHumans() const;
    bool AllCpu() const;
    void Mood(int event, int direction);
    void Roles();                // AssignRoles (0, 2)
    void Spots();                // every role, move
    void FormationFor(int phase);
    int OwnOrOppPoint() const { return Own() ? kTmOwnPoint : kTmOppPoint; }
    // The answer the touch states share: a fault scores by the last toucher, a landing
    // in a court scores for the other side, the ball off the tape goes to that side's
    // first touch, and a ball coming over to this side sets up its approach. Any other
    // message stays; a state lists the cases it answers in its own way before this.
    int UsualNextState(int message);
    // A human attacker takes her attack controls (and a human partner the reception's),
    // and a human opponent is shown who attacks.
    void HandOverAttack(Player* attacker);
    RallyBall* Ball() const;
};
