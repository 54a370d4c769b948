// The set drill, the drill team's state 16. The computer partner tosses the ball to
// the human's athlete, who sets it either to the partner (who then attacks over the
// net) or straight over the net into a target cell; the attempt is judged when the
// ball comes down.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/drills/DrillState.h"

class Player;

class TmSetTrainingSt final : public DrillState {
public:
    static constexpr int8_t kResultStep = 8;
    static constexpr int8_t kEndStep = 9;

    explicit TmSetTrainingSt(Team* owner);

    // One drill update.
    void Execute(float dt) override;
    // Places both athletes and chooses the target of a new attempt; step 1.
    void Reset();

    // State
    Player* partner = nullptr;
    Player* setter = nullptr;   // the human's athlete
    uint8_t targetCell = 20;
    Vec3 targetPoint;

private:
    Vec3 MarkerPoint() const override;
    bool BindAthletes() override;
    void Restart();
    void JudgeLanding(int32_t step);
    void PartnerAttack();
    void Toss();
};
