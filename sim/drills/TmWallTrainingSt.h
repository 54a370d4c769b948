// The block drill, state 18 of both teams. The drill team (the left one, with the
// human's blocker at the net) drives the whole exercise: at the button the far pair
// passes, sets and attacks, and the human blocks. A block back into the court is a
// success, one that stays in the team's half or goes out is valid, an attack that
// passes the block untouched is a fault. The opposing team's state does nothing.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/statemachine/TeamState.h"

class Player;

class TmWallTrainingSt final : public TeamState {
public:
    static constexpr int8_t kResultStep = 10;
    static constexpr int8_t kEndStep = 11;

    explicit TmWallTrainingSt(Team* owner);

    // The drill team binds all four athletes and plays the tutorial.
    void Enter() override;
    // Drills never leave their state.
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    // One drill update (the drill team only).
    void Execute(float dt) override;
    // Places all four athletes for a new attempt; step 1.
    void Reset();

    // True for the state of the team that runs the drill.
    bool IsDrillTeam() const;

    // State
    Player* opposingSetter = nullptr;
    Player* opposingAttacker = nullptr;
    Player* blocker = nullptr;   // the human's athlete
    Player* second = nullptr;

private:
    void Restart();
    void StartAttack();
    void PlayRally();
};
