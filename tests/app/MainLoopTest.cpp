/*
 * Drives the program's main loop one turn at a time on a clock that the tests move by hand. The
 * fixture puts a frame-counting state, a manual clock and a foreground flag in place of the real
 * ones, so a test can read off which turns ran a frame, how much time each frame was given and how
 * long the loop slept. The cases cover the message queue, the background, quitting and the wait
 * after a swap. Much of this is global state, so SetUp sets it afresh for each test.
 */
#include "app/MainLoop.h"

#include "shell/session/NetRole.h"
#include "platform/Clock.h"
#include "platform/QuitSignals.h"
#include "platform/Window.h"
#include "shell/GameState.h"
#include "shell/display/Display.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/FramePacer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

// A counter at 1000 counts per second that only moves when the test moves it.
class ManualClock : public ClockSource {
public:
    uint64_t Counter() override { return now; }
    uint64_t Frequency() override { return 1000; }
    uint32_t TickCount() override { return static_cast<uint32_t>(now); }
    // Moves the clock on by the time asked for, so no test really waits and a sleep still shows up
    // in the next frame's time.
    void Sleep(uint32_t milliseconds) override
    {
        sleeps.push_back(milliseconds);
        now += milliseconds;
    }
    uint64_t now = 5000;
    std::vector<uint32_t> sleeps;
};

class FrameCounter : public GameState {
public:
    bool Update(float dt) override
    {
        // One entry per frame, so the size of the list tells how many frames ran.
        frames.push_back(dt);
        return true;
    }
    std::vector<float> frames;
};

// A frame that takes drawMs of the clock to draw and then shows itself.
class DrawingState : public FrameCounter {
public:
    DrawingState(ManualClock& c, uint64_t ms) : clock(c), drawMs(ms) {}
    bool Update(float dt) override
    {
        // The clock moves before PresentFrame, so the drawing time has already passed when the
        // frame is shown.
        clock.now += drawMs;
        PresentFrame();
        return FrameCounter::Update(dt);
    }
    ManualClock& clock;
    uint64_t drawMs;
};

bool g_Foreground = true;
bool Foreground() { return g_Foreground; }

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before any loop is built: the first frame's time counts from the building of the
        // loop.
        SetClockSource(&clock);
        state = new FrameCounter;
        g_GameState = state;
        g_RequestedStateId = state->id;
        g_SkipNextUpdate = false;
        g_NetRole = kNetRoleNone;
        g_Foreground = true;
        // A message left in the queue would use up a turn in which the test expects a frame.
        while (PeekWindowMessage()) {
            WindowMessage drop;
            GetWindowMessage(drop);
        }
    }
    void TearDown() override
    {
        // The clock is a member of the fixture, so the global pointer to it goes before the
        // fixture does.
        SetClockSource(nullptr);
        delete g_GameState;
        g_GameState = nullptr;
        g_NetRole = kNetRoleNone;
    }
    MainLoop MakeLoop()
    {
        MainLoop loop;
        loop.isForeground = Foreground;
        return loop;
    }

    ManualClock clock;
    FrameCounter* state = nullptr;
};

}  // namespace

// The two messages take a turn each and the third turn draws. The 16 ms that passed before them
// are not lost: the frame gets all of them.
TEST_F(MainLoopTest, OneMessagePerTurnAndFramesOnlyWhenTheQueueIsEmpty)
{
    MainLoop loop = MakeLoop();
    PostWindowMessage({WindowMessageKind::Char, 'a'});
    PostWindowMessage({WindowMessageKind::Close, 0});
    clock.now += 16;
    loop.Turn();
    loop.Turn();
    EXPECT_TRUE(state->frames.empty());
    loop.Turn();
    ASSERT_EQ(state->frames.size(), 1u);
    EXPECT_FLOAT_EQ(state->frames[0], 0.016f);
    EXPECT_TRUE(loop.Running());
}

TEST_F(MainLoopTest, BackgroundRunsNoFramesAndLetsNoTimePass)
{
    MainLoop loop = MakeLoop();
    g_Foreground = false;
    // Five turns sleep 5 x 100 = 500 ms, none of which may reach the next frame.
    for (int i = 0; i < 5; ++i) loop.Turn();
    EXPECT_TRUE(state->frames.empty());
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{100, 100, 100, 100, 100}));
    g_Foreground = true;
    clock.now += 7;
    loop.Turn();
    // The first frame back covers only the time since the last background turn.
    ASSERT_EQ(state->frames.size(), 1u);
    EXPECT_FLOAT_EQ(state->frames[0], 0.007f);
}

TEST_F(MainLoopTest, SessionInTheBackgroundKeepsFramesAfterAShortSleep)
{
    MainLoop loop = MakeLoop();
    g_Foreground = false;
    // A lost session still counts as a session here: the sleep is 20 ms instead of 100 and frames
    // go on.
    g_NetRole = kNetRoleLost;
    loop.Turn();
    loop.Turn();
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{20, 20}));
    ASSERT_EQ(state->frames.size(), 2u);
    EXPECT_FLOAT_EQ(state->frames[1], 0.020f);
}

TEST_F(MainLoopTest, QuitMessageEndsTheLoopWithItsCode)
{
    MainLoop loop = MakeLoop();
    PostQuitMessage(3);
    loop.Turn();
    EXPECT_FALSE(loop.Running());
    EXPECT_EQ(loop.ExitCode(), 3);
}

TEST_F(MainLoopTest, QuitSignalEndsTheLoopBeforeAnyFurtherFrame)
{
    // Needed before raise, since SIGTERM by default would end the test program itself.
    InstallQuitSignals();
    MainLoop loop = MakeLoop();
    loop.Turn();
    raise(SIGTERM);
    clock.now += 16;
    loop.Turn();
    EXPECT_FALSE(loop.Running());
    EXPECT_EQ(loop.ExitCode(), 0);
    EXPECT_EQ(state->frames.size(), 1u);
    EXPECT_EQ(QuitSignalReceived(), SIGTERM);
    // The received signal outlives the loop, so it is cleared for the tests that follow.
    ClearQuitSignal();
}

TEST_F(MainLoopTest, ASwapThatReturnsAtOnceWaitsOutTheRestOfTheFrame)
{
    // With no window the swap comes back at once, as on a display without vertical sync.
    struct Case {
        int refreshHz;
        uint64_t drawMs;
        std::vector<uint32_t> sleeps;  // of the four frames; the first has no frame before it
    };
    // At 60 Hz a frame has 16.67 ms; 4 ms of drawing leave 12.67, slept as 12. At 75 Hz 13.33 - 4
    // leaves 9.33, slept as 9.
    const Case cases[] = {
        {60, 4, {12, 12, 12}}, {0, 4, {12, 12, 12}},  // a rate that is not known counts as 60
        {75, 4, {9, 9, 9}},    {60, 16, {}},          // a frame that takes the whole period waits for nothing
        {60, 25, {}},
    };
    const std::vector<int32_t> savedRates = g_DisplayMode.rates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refreshHz);
        SCOPED_TRACE(c.drawMs);
        g_DisplayMode.rates = {c.refreshHz};
        // Forgets the previous case's last swap, so the first frame again has none before it.
        g_FramePacer.Reset();
        clock.sleeps.clear();
        DrawingState drawing(clock, c.drawMs);
        g_GameState = &drawing;
        MainLoop loop = MakeLoop();
        for (int i = 0; i < 4; ++i) loop.Turn();
        // The drawing state is on the stack and TearDown deletes g_GameState, so the fixture's own
        // state goes back before any check can leave the test.
        g_GameState = state;
        EXPECT_EQ(clock.sleeps, c.sleeps);
        ASSERT_EQ(drawing.frames.size(), 4u);
        if (!c.sleeps.empty()) {
            EXPECT_FLOAT_EQ(drawing.frames[3], static_cast<float>(c.drawMs + c.sleeps[0]) / 1000);
        }
    }
    g_DisplayMode.rates = savedRates;
    // A swap that waited for the vertical blank is not made to wait again.
    g_FramePacer.Reset();
    clock.sleeps.clear();
    g_FramePacer.AfterSwap(clock.now, 60);
    // This swap starts 2 ms after the last one and returns at 12 ms. It has waited 10 ms itself,
    // so no sleep follows although the 16.67 ms are not over.
    const uint64_t swapStart = clock.now + 2;
    clock.now += 12;
    g_FramePacer.AfterSwap(swapStart, 60);
    EXPECT_TRUE(clock.sleeps.empty());
}
