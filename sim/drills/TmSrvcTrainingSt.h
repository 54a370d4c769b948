// The serve drill, the drill team's state 14. Each attempt stands the human's
// athlete behind the left end line, marks a target cell in the far half and hands
// over the serve; when the ball comes down (or the server walks into the court
// without serving) the serve is judged: a fault into the net, short of it or long,
// a success into the target cell, else a valid serve.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/drills/DrillState.h"

class Player;

class TmSrvcTrainingSt final : public DrillState {
public:
    static constexpr int8_t kResultStep = 10;
    static constexpr int8_t kEndStep = 11;

    explicit TmSrvcTrainingSt(Team* owner);

    // One drill update.
    void Execute(float dt) override;
    // Places both athletes for a new attempt; step 1.
    void Reset();

    // State
    Player* server = nullptr;
    uint8_t targetCell = 20;
    Vec3 targetPoint;

private:
    Vec3 MarkerPoint() const override;
    bool BindAthletes() override;
    bool ServerLeftServingArea() const;
    void Restart();
};
