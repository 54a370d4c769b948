/*
 * Runs a training drill without a window, one scripted pad frame at a time. SetUp loads the clips
 * and tuning, installs an options file in a temporary folder and points the simulation's globals
 * at the fixture's members; TearDown takes those pointers back. StartDrill must come before the
 * first frame. PlayRun then asks a script for a pad, hands it to Frame, and repeats until the host
 * or the drill's step shows that the run is over.
 */
#include "tests/sim/drills/DrillCourt.h"

#include "sim/teams/TeamStates.h"

#include <unistd.h>

#include "platform/Random.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/teams/StickBits.h"

namespace {

constexpr float kStep = 0.0166f;
constexpr uint8_t kDown = 0x80;

}  // namespace

// Inverts the aiming by trial: each of the nine stick positions is put through the same functions
// and the first that lands on the cell wins. The plain direction is tried before the alternate
// one, so button 5 is asked for only when needed. Only the stick and the alternate flag are
// written, and nothing at all when no position fits.
bool StickForCell(int cell, int sideSign, int rows, bool freeDepth, PadFrame& pad)
{
    Vec3 forward;
    forward.Set(0.0f, 0.0f, 1.0f);
    for (int alternate = 0; alternate < 2; ++alternate)
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy) {
                Vec3 aim;
                const StickBits bits = StickBitsFromDirection(sx, sy, forward, alternate != 0);
                if (AimPointFromStick(aim, freeDepth, bits, sideSign, rows) != cell) continue;
                pad.x = sx * 1000;
                pad.y = sy * 1000;
                pad.alternate = alternate != 0;
                return true;
            }
    return false;
}

void DrillCourt::SetUp()
{
    savedDifficulty = g_GameOptions.difficult;
    SeedRandom(2024);
    char here[4096];
    // The clips and tuning are opened by relative paths, so the working directory moves to the
    // data set and back before the temporary folder is entered.
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    bank = std::make_unique<AnimationBank>();
    bank->Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    ASSERT_TRUE(tuning.Load("levelOpt.ini", 2));
    ASSERT_EQ(chdir(here), 0);
    folder.Enter();

    // Written to a file and loaded again, instead of set in memory, so that a reward earned in a
    // drill has an installed file to be saved in. The suit of 3 is what the run tests count from.
    GameOptions options;
    options.difficult = 2;
    options.suit = 3;
    options.numset = 1;
    ASSERT_TRUE(WriteGameOptionsFile("gameopt.ini", options));
    g_GameOptIni.Clear();
    LoadGameOptions();
    ASSERT_TRUE(g_GameOptIni.loaded);

    SetPlayBank(bank.get());
    training.id = kStateTraining;
    g_GameState = &training;
    net.InitSimulation();
    net.Reset(true);
    ball.Init(false, nullptr, &tuning);
    g_Ball = &ball;
    SetRallyBall(&rallyBall);
    SetBallWorld(&ballWorld);
    SetAthleteWorld(&athleteWorld);
    SetDrillHost(&host);
    ClearControllerState(g_Controllers[0]);
}

void DrillCourt::TearDown()
{
    // The teams go first, while the net, ball and worlds are still in place. The drills pointers
    // lead into the teams' states and are cleared with them.
    DeleteTeams();
    drills[0] = drills[1] = nullptr;
    net.Release();
    SetDrillHost(nullptr);
    SetAthleteWorld(nullptr);
    SetBallWorld(nullptr);
    SetRallyBall(nullptr);
    g_Ball = nullptr;
    g_GameState = nullptr;
    SetPlayBank(nullptr);
    ClearControllerState(g_Controllers[0]);
    g_GameOptions = GameOptions();
    g_GameOptions.difficult = savedDifficulty;
    g_GameOptIni.Clear();
}

void DrillCourt::StartDrill(int drillId)
{
    // Only the block drill needs a second team. Team 0 plays on the negative x side with pad 0,
    // team 1 on the positive side under the computer.
    const int teamCount = drillId == kTmWallTraining ? 2 : 1;
    for (int index = 0; index < teamCount; ++index) {
        Team* team = GetTeam(index);
        ASSERT_NE(team, nullptr);
        const int human = index == 0 ? 0 : kDeviceComputer;
        ASSERT_TRUE(team->Init(static_cast<uint8_t>(index), index == 0 ? -1 : 1, human, kDeviceComputer, nullptr,
                               &tuning, bank.get(), kTmKeepFirstState));
        // Equal ratings for every player, so that results do not hang on who takes part.
        for (PlayerInfo& info : team->Info().players) {
            info.SetLevelConfig(&tuning);
            info.SetHeight(190);
            info.physique = info.attack = info.defence = 70;
            info.stamina = info.morale = 90;
        }
        // The team's own drill states, as a team started for a drill runs them.
        drills[index] = &team->states->drills;
        team->Machine().ForceState(team->StateById(drillId));
    }
}

void DrillCourt::Frame(const PadFrame& pad)
{
    padRecord.push_back(pad);
    ControllerState& c = g_Controllers[0];
    c.x = pad.x;
    c.y = pad.y;
    const bool down[6] = {pad.button0, pad.button1, false, false, false, pad.alternate};
    for (int b = 0; b < 6; ++b) {
        const bool was = (c.button[b] & kDown) != 0;
        // The time grows while a button stays as it was, down or up, and starts again at zero on a
        // change. A button held for three frames reads 0, 1/60 and 2/60 s.
        c.buttonHoldTime[b] = was == down[b] ? c.buttonHoldTime[b] + kFrame : 0.0f;
        c.button[b] = down[b] ? kDown : 0;
    }

    const uint8_t attemptsBefore = host.counters.attemptsLeft;
    host.counters.Tick(kFrame);
    // A frame of 1/60 s is one step of 0.0166 s and a rest of about 0.00007 s; the 1e-6 bound
    // drops what float rounding leaves. A scene or the end of play stops the frame between steps.
    for (float left = kFrame; left > 1e-6f && !host.sceneRunning && !host.playEnded; left -= kStep) {
        const float dt = left < kStep ? left : kStep;
        // The team in whose half the ball lies steps first.
        const int first = ball.GetPosition().x > 0.0f ? 1 : 0;
        for (int i = 0; i < 2; ++i)
            if (Team* team = FindTeam(i == 0 ? first : 1 - first)) team->Update(dt);
        // The ball runs on its own scaled time: a scale of 2 would give it half the step the teams
        // get.
        ball.Update(dt / tuning.GetBallScale(), withNet ? static_cast<BallObstacles&>(court) : beach);
        clock.Advance(dt);
    }
    // A change in the attempts left marks a judged attempt, and the message then showing is its
    // result.
    if (host.counters.attemptsLeft != attemptsBefore) host.results.push_back(host.counters.messageId);
    host.sceneRunning = false;
}

bool DrillCourt::PlayRun(const std::function<PadFrame()>& script, int maxFrames)
{
    // The host's count runs on over several runs, so the end is seen as a change from this value.
    // A granted suit stops at kStepRunOver before the count moves, hence the second test below.
    const int ended = host.runsEnded;
    for (int frame = 0; frame < maxFrames; ++frame) {
        Frame(script());
        if (host.runsEnded != ended || host.counters.step == kStepRunOver) return true;
    }
    return false;
}

PadFrame DrillCourt::PressAtWait()
{
    PadFrame pad;
    // One press lasts three calls, even if the drill leaves the waiting step after the first. The
    // count belongs to the fixture, so calls not yet used up carry over.
    if (host.counters.step == kStepWaiting && pressFrames == 0) pressFrames = 3;
    if (pressFrames > 0) {
        pad.button0 = true;
        --pressFrames;
    }
    return pad;
}
