// The reception drill, the drill team's state 15. The human's athlete waits in the
// left half while its partner serves from the far end; the button starts the serve,
// the human receives it, and the received ball is judged where it lands: in the
// target cell a success, elsewhere valid, down before the reception a fault.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/drills/DrillState.h"

class Player;

class TmRecTrainingSt final : public DrillState {
public:
    static constexpr int8_t kResultStep = 8;
    static constexpr int8_t kEndStep = 9;

    explicit TmRecTrainingSt(Team* owner);

    // One drill update.
    void Execute(float dt) override;
    // Places both athletes for a new attempt; step 1.
    void Reset();

    // State
    Player* server = nullptr;
    Player* receiver = nullptr;
    uint8_t targetCell = 20;
    Vec3 targetPoint;

private:
    Vec3 MarkerPoint() const override;
    bool BindAthletes() override;
    Vec3 landing;  // the landing predicted for the ball to judge
    void StartServe();
};
