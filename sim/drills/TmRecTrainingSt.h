// The reception drill, the drill team's state 15. The human's athlete waits in the
// left half while its partner serves from the far end; the button starts the serve,
// the human receives it, and the received ball is judged where it lands: in the
// target cell a success, elsewhere valid, down before the reception a fault.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/statemachine/TeamState.h"

class Player;

class TmRecTrainingSt final : public TeamState {
public:
    static constexpr int8_t kResultStep = 8;
    static constexpr int8_t kEndStep = 9;

    explicit TmRecTrainingSt(Team* owner);

    // Binds server and receiver, clears the marker and plays the tutorial.
    void Enter() override;
    // Drills never leave their state.
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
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
    Vec3 landing;  // the landing predicted for the ball to judge
    void StartServe();
};
