/*
 * Puts two teams and a referee into a rally with no match around them. SetUp saves three game
 * options, fixes them, clears the controllers and installs the scripted ball and the recording
 * hooks; TearDown undoes this after deleting the teams and the referee. MakeTeams has to run
 * before Step or StepUntilReferee, which use the pointers it fills. Next goes round the update
 * loop and asks one state object directly for its answer to a message.
 */
#include "tests/sim/teams/RallyFixture.h"

#include <unistd.h>

#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/PlayBank.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/TeamRallyState.h"

void RallyFixture::SetUp()
{
    savedOptions[0] = g_GameOptions.difficult;
    savedOptions[1] = g_GameOptions.numset;
    savedOptions[2] = g_GameOptions.startpoint;
    g_GameOptions.difficult = 2;
    g_GameOptions.numset = 3;
    g_GameOptions.startpoint = 0;
    for (ControllerState& c : g_Controllers)
        ClearControllerState(c);
    SetRallyBall(&ball);
    SetRallyHooks(&hooks);
}

void RallyFixture::TearDown()
{
    DeleteTeams();
    DeleteReferee();
    SetRallyBall(nullptr);
    SetRallyHooks(nullptr);
    g_GameOptions.difficult = savedOptions[0];
    g_GameOptions.numset = savedOptions[1];
    g_GameOptions.startpoint = savedOptions[2];
    for (uint8_t& c : g_MatchSetup.controllers)
        c = kComputerController;
    // The play bank pointer is cleared before the bank it points to is destroyed. Tests that never
    // loaded a bank skip this.
    if (bank) {
        SetPlayBank(nullptr);
        bank.reset();
    }
}

void RallyFixture::LoadPlayBank()
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    bank = std::make_unique<AnimationBank>();
    bank->Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    ASSERT_EQ(chdir(here), 0);
    SetPlayBank(bank.get());
}

void RallyFixture::MakeTeams(int device0, int device1)
{
    const int devices[2] = {device0, device1};
    for (int i = 0; i < 2; ++i) {
        // Team i uses the adjacent entries i * 2 and i * 2 + 1, so team 1 has entries 2 and 3. A
        // negative device is replaced before the cast, which would make 255 of -1.
        g_MatchSetup.controllers[i * 2] = devices[i] >= 0 ? static_cast<uint8_t>(devices[i]) : kComputerController;
        g_MatchSetup.controllers[i * 2 + 1] = kComputerController;
        teams[i] = GetTeam(i);
        // Team numbers past the lists load no file: the records stay blank.
        ASSERT_TRUE(teams[i]->Init(200, i == 0 ? -1 : 1, devices[i], -1, nullptr, nullptr, nullptr, kTmKeepFirstState));
    }
    referee = GetReferee();
    referee->Init(nullptr, nullptr, nullptr);
}

void RallyFixture::SetState(Team& team, int current, int previous)
{
    StateMachine& m = team.Machine();
    m.previous = previous >= 0 ? team.StateById(previous) : nullptr;
    m.current = team.StateById(current);
    // Neither Exit nor Enter is called here: the state is simply put in place.
    m.exitPending = m.enterPending = 0;
}

int RallyFixture::Next(Team& team, int state, int message, int previous)
{
    SetState(team, state, previous);
    return static_cast<TeamRallyState*>(team.StateById(state))->OnTeamMessage(message);
}

void RallyFixture::Step()
{
    referee->Update(kStep);
    teams[0]->Update(kStep);
    teams[1]->Update(kStep);
}

void RallyFixture::StepUntilReferee(int stateId, int maxSteps)
{
    for (int i = 0; i < maxSteps && referee->GetStateId() != stateId; ++i)
        Step();
    // The loop also ends when the steps run out, by default 2000 * 0.0166, about 33 simulated
    // seconds, so the state is checked again.
    ASSERT_EQ(referee->GetStateId(), stateId);
}
