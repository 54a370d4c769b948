/*
 * Drives UpdateGameState frame by frame with states that write each call to a shared log, then
 * compares the log with the expected order. The factory builds a RecordingState for whatever id is
 * requested, and the fixture resets the globals that the switcher works on.
 */
#include "shell/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Log;

class RecordingState : public GameState {
public:
    explicit RecordingState(uint8_t stateId) : stateId_(stateId) {}
    ~RecordingState() override { g_Log.push_back("delete " + std::to_string(stateId_)); }
    void Init() override
    {
        id = stateId_;
        g_Log.push_back("init " + std::to_string(stateId_) + " previous " + std::to_string(g_PreviousStateId));
    }
    bool Update(float dt) override
    {
        // Seconds are logged as whole milliseconds, so each frame can be told apart by its length:
        // 0.016f gives 16.
        g_Log.push_back("update " + std::to_string(stateId_) + " " + std::to_string(static_cast<int>(dt * 1000)));
        if (requestOnUpdate) g_RequestedStateId = requestOnUpdate;
        return keepRunning;
    }
    void Exit() override { g_Log.push_back("exit " + std::to_string(stateId_)); }

    // 0 means that no request is made.
    uint8_t requestOnUpdate = 0;
    bool keepRunning = true;

private:
    uint8_t stateId_;
};

GameState* MakeRecordingState(uint8_t id) { return new RecordingState(id); }

class Switcher : public ::testing::Test {
protected:
    // Starts with a placeholder running and the logos requested. The first UpdateGameState of a
    // test therefore makes the switch and the second is dropped, which is why the tests call it
    // twice before they look at updates.
    void SetUp() override
    {
        g_Log.clear();
        SetGameStateFactory(MakeRecordingState);
        g_GameState = new GameState;
        g_GameState->id = kStatePlaceholder;
        g_RequestedStateId = kStateLoghi;
        g_PreviousStateId = kStatePlaceholder;
        g_SkipNextUpdate = false;
    }
    void TearDown() override
    {
        delete g_GameState;
        g_GameState = nullptr;
        SetGameStateFactory(nullptr);
    }
    // Valid only after the first switch, as the placeholder is a plain GameState.
    RecordingState* Running() { return static_cast<RecordingState*>(g_GameState); }
};

}  // namespace

TEST_F(Switcher, SwitchTakesThreeFramesAndKeepsThePreviousIdDuringInit)
{
    EXPECT_TRUE(UpdateGameState(0.010f));  // placeholder -> logos
    EXPECT_EQ(g_PreviousStateId, kStateLoghi);
    EXPECT_TRUE(UpdateGameState(0.500f));  // the long frame after loading is dropped
    EXPECT_TRUE(UpdateGameState(0.016f));
    Running()->requestOnUpdate = kStateMenu;
    EXPECT_TRUE(UpdateGameState(0.017f));  // frame N: the request is written
    EXPECT_TRUE(UpdateGameState(0.018f));  // frame N+1: exit, delete, build, init
    EXPECT_TRUE(UpdateGameState(0.019f));  // frame N+2: dropped
    EXPECT_TRUE(UpdateGameState(0.020f));  // frame N+3: the new state's first update
    // The dropped frames of 500 and 19 ms leave no line. The old state is deleted before the new
    // one is initialised, and Init still sees the old id as previous; the global takes the new id
    // only afterwards.
    const std::vector<std::string> expected = {
        "init 1 previous 0", "update 1 16", "update 1 17", "exit 1", "delete 1", "init 2 previous 1", "update 2 20",
    };
    EXPECT_EQ(g_Log, expected);
    EXPECT_EQ(g_PreviousStateId, kStateMenu);
}

TEST_F(Switcher, SkipFlagDropsExactlyOneUpdate)
{
    UpdateGameState(0.01f);
    UpdateGameState(0.01f);
    g_Log.clear();
    g_SkipNextUpdate = true;
    UpdateGameState(0.030f);
    UpdateGameState(0.040f);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"update 1 40"}));
}

TEST_F(Switcher, FalseFromUpdateEndsAtOnceWithoutExit)
{
    UpdateGameState(0.01f);
    UpdateGameState(0.01f);
    Running()->keepRunning = false;
    g_Log.clear();
    EXPECT_FALSE(UpdateGameState(0.01f));
    // Neither "exit" nor "delete" is logged, so the state object still exists and TearDown frees
    // it.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"update 1 10"}));
}

TEST_F(Switcher, RequestOutsideTheKnownIdsIsIgnored)
{
    UpdateGameState(0.01f);
    UpdateGameState(0.01f);
    // 0 is the placeholder's id: it can be running at the start but cannot be requested.
    for (uint8_t bad : {uint8_t{0}, uint8_t{5}, uint8_t{255}}) {
        g_Log.clear();
        g_RequestedStateId = bad;
        EXPECT_TRUE(UpdateGameState(0.01f));
        EXPECT_EQ(g_Log, (std::vector<std::string>{"update 1 10"})) << int(bad);
        EXPECT_EQ(g_GameState->id, kStateLoghi);
    }
}
