// The simulation's globals for one match or drill: the play bank the commands name
// their clips in, the rally hooks, the ball's and the athletes' worlds and the rally's
// ball, installed together and taken down together. The headless match, the play
// states and the tests all set play up through it.
#pragma once
#include <memory>

#include "sim/athletes/MatchAthleteWorld.h"

class AnimationBank;
class Ball;
class BallRallyBall;
class BallWorld;
class RallyHooks;

class SimulationHookup {
public:
    SimulationHookup();
    ~SimulationHookup();  // Uninstall
    SimulationHookup(const SimulationHookup&) = delete;
    SimulationHookup& operator=(const SimulationHookup&) = delete;

    // Before the referee and the teams are built. The pointers must outlive the hook-up.
    void Install(AnimationBank* bank, RallyHooks* hooks, BallWorld* ballWorld);
    // Once the ball exists: it becomes g_Ball and answers as the rally's ball.
    void InstallBall(Ball* ball);
    // Takes every global down again (g_Ball null); safe to call twice.
    void Uninstall();

    MatchAthleteWorld athleteWorld;

private:
    std::unique_ptr<BallRallyBall> rallyBall_;
    bool installed_ = false;
};
