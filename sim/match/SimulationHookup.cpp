/*
 * Points the simulation's globals at one match's objects and clears them again; the rally ball's
 * adapter and the athletes' world live in this object, the rest is only borrowed.
 */
#include "sim/match/SimulationHookup.h"

#include "sim/athletes/PlayBank.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallWorld.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/BallRallyBall.h"

SimulationHookup::SimulationHookup() = default;
SimulationHookup::~SimulationHookup() { Uninstall(); }

void SimulationHookup::Install(AnimationBank* bank, RallyHooks* hooks, BallWorld* ballWorld)
{
    SetPlayBank(bank);
    SetRallyHooks(hooks);
    SetBallWorld(ballWorld);
    SetAthleteWorld(&athleteWorld);
    installed_ = true;
}

void SimulationHookup::InstallBall(Ball* ball)
{
    g_Ball = ball;
    rallyBall_ = ball ? std::make_unique<BallRallyBall>(*ball) : nullptr;
    SetRallyBall(rallyBall_.get());
}

void SimulationHookup::Uninstall()
{
    // The global lets go of the adapter before the adapter is destroyed.
    SetRallyBall(nullptr);
    rallyBall_.reset();
    g_Ball = nullptr;
    // The ball is cleared above even without Install, since InstallBall does not set this flag.
    if (!installed_) return;
    SetRallyHooks(nullptr);
    SetBallWorld(nullptr);
    SetAthleteWorld(nullptr);
    SetPlayBank(nullptr);
    installed_ = false;
}
