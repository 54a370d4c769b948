// The attack drill, the drill team's state 17. The human's athlete tosses the ball
// to its computer partner, who sets it back (a quick set when the toss lands near
// the attacker); the human attacks into a target cell of the far half. An attack
// counts only when it crosses the net at height 21 or more.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/drills/DrillState.h"

class Player;

class TmAtkTrainingSt final : public DrillState {
public:
    static constexpr int8_t kResultStep = 10;
    static constexpr int8_t kEndStep = 11;
    static constexpr float kLowCrossing = 21.0f;  // an attack below this over the net is a fault

    explicit TmAtkTrainingSt(Team* owner);

    // One drill update.
    void Execute(float dt) override;
    // Places both athletes and chooses the target of a new attempt; step 1.
    void Reset();

    // State
    Player* setter = nullptr;
    Player* attacker = nullptr;   // the human's athlete
    uint8_t targetCell = 20;
    Vec3 targetPoint;
    Vec3 previousBall;
    uint8_t lowCrossing = 0;      // the ball last changed halves below height 21

private:
    Vec3 MarkerPoint() const override;
    bool BindAthletes() override;
    Vec3 landing;  // the landing predicted for the ball to judge
    void Restart();
    void Attack();
    void PlaySet();
    void AnswerPass();
    void Toss();
};
