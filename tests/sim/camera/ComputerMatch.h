// A seeded match of the generated women's teams under the computer, one set to 15,
// played headless step by step as the match runs it. The data set must be the
// working directory. The simulation's globals point at it while it lives.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "graphics/animation/AnimationBank.h"
#include "sim/athletes/MatchAthleteWorld.h"
#include "sim/ball/Ball.h"
#include "sim/ball/VenueObstacles.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/BallRallyBall.h"
#include "sim/teams/TeamBallWorld.h"
#include "sim/tuning/LevelConfig.h"
#include "tests/support/SteppedClock.h"
#include "world/net/Net.h"

class Referee;

class ComputerMatch {
public:
    explicit ComputerMatch(uint32_t seed);
    ~ComputerMatch();
    ComputerMatch(const ComputerMatch&) = delete;
    ComputerMatch& operator=(const ComputerMatch&) = delete;

    // One step: the referee, the team on the ball's side first, the ball and the clock.
    void Step(float seconds);
    bool Ended() const { return hooks.matchEnded; }

    std::unique_ptr<AnimationBank> bank;
    LevelConfig level;
    RallyHooks hooks;
    Referee* referee;
    TeamBallWorld ballWorld;
    MatchAthleteWorld athleteWorld;
    Ball ball;
    BallRallyBall rallyBall{ball};
    Net simulatedNet;
    VenueObstacles obstacles{&simulatedNet, nullptr};
    std::optional<SteppedClock> clock;  // installed once the match is set up
};
