/*
 * Sets up a complete computer-played match and advances it in fixed steps. The constructor seeds
 * the random numbers, writes the options, loads the data and registers its own members with the
 * simulation before initialising referee, teams and ball.
 */
#include "tests/sim/camera/ComputerMatch.h"

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/PlayBank.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"

namespace {

constexpr uint8_t kWomen = 1;  // the gender category of the generated teams

}  // namespace

ComputerMatch::ComputerMatch(uint32_t seed) : referee(GetReferee()), ballWorld(referee, nullptr)
{
    SeedRandom(seed);
    // The destructor does not put these global options back, so a test that needs the old values
    // must save them beforehand.
    g_GameOptions.difficult = 2;
    g_GameOptions.numset = 1;
    g_GameOptions.startpoint = 15;  // short sets: a few rallies each
    g_MatchSetup.category = kWomen;
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    bank = std::make_unique<AnimationBank>();
    bank->Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    level.Load("levelOpt.ini", 2);
    SetPlayBank(bank.get());
    SetRallyHooks(&hooks);
    SetBallWorld(&ballWorld);
    SetAthleteWorld(&athleteWorld);
    referee->Init(nullptr, &level, bank.get());
    GetTeam(0)->Init(0, -1, -1, -1, nullptr, &level, bank.get(), kTmKeepFirstState);
    GetTeam(1)->Init(1, 1, -1, -1, nullptr, &level, bank.get(), kTmKeepFirstState);
    g_Ball = &ball;
    ball.Init(true, referee, &level);
    SetRallyBall(&rallyBall);
    simulatedNet.InitSimulation();
    clock.emplace();
}

ComputerMatch::~ComputerMatch()
{
    // The body runs before the members are destroyed, so these pointers are cleared while their
    // targets still exist.
    SetRallyBall(nullptr);
    g_Ball = nullptr;
    DeleteTeams();
    DeleteReferee();
    SetAthleteWorld(nullptr);
    SetBallWorld(nullptr);
    SetRallyHooks(nullptr);
    SetPlayBank(nullptr);
}

void ComputerMatch::Step(float seconds)
{
    referee->Update(seconds);
    // A ball at x = -3 picks the left team and one at x = 0 the right. Team 0 is the fallback when
    // the referee has no team to give.
    Team* first = ball.position.x < 0.0f && referee->GetLeftTeam() ? referee->GetLeftTeam() : referee->GetRightTeam();
    if (!first) first = GetTeam(0);
    first->Update(seconds);
    first->GetOpponent()->Update(seconds);
    // Only the ball's time is scaled: a scale of 2 gives it half the step that the teams get.
    ball.Update(seconds / level.GetBallScale(), obstacles);
    clock->Advance(seconds);
}
