// The block drill, state 18 of both teams. The drill team (the left one, with the
// human's blocker at the net) drives the whole exercise: at the button the far pair
// passes, sets and attacks, and the human blocks. A block back into the court is a
// success, one that stays in the team's half or goes out is valid, an attack that
// passes the block untouched is a fault. The opposing team's state does nothing.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/drills/DrillState.h"

class Player;

class TmWallTrainingSt final : public DrillState {
public:
    static constexpr int8_t kResultStep = 10;
    static constexpr int8_t kEndStep = 11;

    explicit TmWallTrainingSt(Team* owner);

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
    Vec3 MarkerPoint() const override;
    bool BindAthletes() override;
    void Restart();
    void StartAttack();
    void PlayRally();
};
