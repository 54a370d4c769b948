// A training drill played headless on the generated data set: the installed clips
// and level tuning, the drill team (and for the block drill the far team) in the
// drill's state, the real ball and net, the ball answering the rally's ball interface, and a pad
// whose records the test scripts frame by frame. Steps as the training state does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "shell/input/ControllerState.h"
#include "sim/athletes/MatchAthleteWorld.h"
#include "sim/ball/Ball.h"
#include "sim/ball/VenueObstacles.h"
#include "sim/drills/DrillHost.h"
#include "sim/drills/DrillStates.h"
#include "sim/teams/BallRallyBall.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamBallWorld.h"
#include "sim/tuning/LevelConfig.h"
#include "states/GameStateTraining.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TempDir.h"
#include "world/net/Net.h"

// A drill host that counts what the training state would show.
class CountingHost : public DrillHost {
public:
    // A scene runs until the end of the frame that started it (the headless scenes are
    // empty), so the drill does not step meanwhile.
    void StartScript(const char* name) override
    {
        scripts.push_back(name);
        sceneRunning = true;
    }
    // The run's end closes play: the pause menu is open and the drill stands still.
    void EndRun() override
    {
        DrillHost::EndRun();
        playEnded = true;
    }
    void StartFade() override { ++fades; }

    std::vector<std::string> scripts;
    bool sceneRunning = false;
    bool playEnded = false;
    int fades = 0;
    std::vector<int32_t> results;  // every result message, in order
};

// One frame of the scripted pad.
struct PadFrame {
    int x = 0, y = 0;        // -1000, 0, +1000
    bool button0 = false;
    bool button1 = false;
    bool alternate = false;  // button 5: the stick's second x direction
};

// The stick that aims a human stroke at a cell (of a grid with rows), as the human
// control reads it with no camera; false when no stick does.
bool StickForCell(int cell, int sideSign, int rows, bool freeDepth, PadFrame& pad);

class DrillCourt : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds the drill's teams and enters the drill (14 to 18).
    void StartDrill(int drillId);
    // One frame of the training state with the pad as the script gives it.
    void Frame(const PadFrame& pad);
    // Frames until the run ends (or a suit is granted); false when it does not in time.
    bool PlayRun(const std::function<PadFrame()>& script, int maxFrames = 60 * 60 * 10);
    // A pad that presses button 0 for a few frames whenever the drill waits at step 3.
    PadFrame PressAtWait();

    DrillCounters& Counters() { return host.counters; }
    Team& DrillTeam() { return *GetTeam(0); }
    Player& Human() { return *DrillTeam().PlayerByIndex(DrillTeam().GetHumanSlot()); }

    TempDir folder;
    SteppedClock clock;
    std::unique_ptr<AnimationBank> bank;
    LevelConfig tuning;
    Ball ball;
    Net net;
    VenueObstacles court{&net, nullptr};  // the net, no venue
    BallObstacles beach;                  // an open beach
    bool withNet = true;
    BallRallyBall rallyBall{ball};
    TeamBallWorld ballWorld{nullptr, nullptr};  // a drill has no referee and keeps no statistics
    MatchAthleteWorld athleteWorld;
    CountingHost host;
    GameStateTraining training;
    DrillStates* drills[2] = {};      // the teams' own drill states
    std::vector<PadFrame> padRecord;  // every frame's pad, as played
    int pressFrames = 0;
    uint8_t savedDifficulty = 0;
};
