#include "sim/drills/DrillCycle.h"

#include "platform/Files.h"
#include "shell/settings/GameOptions.h"
#include "sim/drills/DrillHost.h"
#include "tests/sim/drills/SavedProgress.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The end step directly follows the result step, because a message that runs out raises the step
// by one.
constexpr int8_t kResultStep = 10;
constexpr int8_t kEndStep = 11;

class RecordingHost : public DrillHost {
public:
    void StartScript(const char* name) override { scripts.push_back(name); }
    void StartFade() override { ++fades; }
    void EndRun() override { DrillHost::EndRun(); }
    std::vector<std::string> scripts;
    int fades = 0;
};

// A drill reduced to its cycle: each attempt goes 1, 2 (GO), 3, the result step and
// the end step, with the outcomes given in turn.
class CycleDrill {
public:
    CycleDrill(RecordingHost& h, uint8_t b) : host(h), bit(b) {}

    // Acts only on the steps a drill must handle itself. During GO and the result it does nothing,
    // and the tick of the message timer moves the step on. The outcomes must not be empty, since
    // their count is a divisor.
    void Update(const std::vector<int32_t>& outcomes)
    {
        DrillCounters& c = host.counters;
        // Also true for kStepRunOver, so the update after a granted suit calls EndAttempt once
        // more, and that call ends the run.
        if (c.step >= kEndStep) {
            if (EndAttempt(host, kEndStep, bit) == kAttemptNext) c.step = kStepReady;
            return;
        }
        if (c.step == kStepSetUp) c.step = kStepReady;
        if (c.step == kStepReady) {
            c.step = kStepGo;
            ShowGo(c);
        } else if (c.step == kStepWaiting) {
            // The list is repeated as often as needed. With four outcomes, attempts 4 and 8 of a
            // run of ten get the last one.
            JudgeAttempt(c, outcomes[judged++ % outcomes.size()]);
            c.step = kResultStep;
        }
    }

    // Frames of the training state until the run ends or a suit is granted; false
    // when neither happens.
    bool PlayRun(const std::vector<int32_t>& outcomes)
    {
        const int ended = host.runsEnded;
        // The limit only keeps a cycle that never finishes from hanging the test.
        for (int frame = 0; frame < 100000; ++frame) {
            host.counters.Tick(kFrame);
            Update(outcomes);
            if (host.runsEnded != ended || host.counters.step == kStepRunOver) return true;
        }
        return false;
    }

    RecordingHost& host;
    uint8_t bit;
    size_t judged = 0;
};

class DrillCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is entered first, so that any options file is written and looked for there.
        folder.Enter();
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
        SetDrillHost(&host);
    }
    void TearDown() override
    {
        SetDrillHost(nullptr);
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
    }
    // An installed gameopt.ini with the progress given.
    void InstallOptions(uint8_t suit, uint8_t tutorials)
    {
        GameOptions options;
        options.suit = suit;
        options.lTutorial = tutorials;
        ASSERT_TRUE(WriteGameOptionsFile("gameopt.ini", options));
        LoadGameOptions();
        ASSERT_TRUE(g_GameOptIni.loaded);
    }
    TempDir folder;
    RecordingHost host;
};

}  // namespace

// The GO message must still stand after 89 frames (1.483 s) and be gone after 91 (1.517 s). The
// frame between is left unchecked, as rounding may move the end by one frame.
TEST_F(DrillCycleTest, MessageTimerRaisesTheStepOnceWhenItRunsOut)
{
    DrillCounters c;
    c.step = kStepGo;
    ShowGo(c);
    EXPECT_EQ(c.messageId, kDrillGo);
    for (int i = 0; i < 89; ++i) c.Tick(kFrame);  // 1.483 s
    EXPECT_EQ(c.step, kStepGo);
    for (int i = 0; i < 2; ++i) c.Tick(kFrame);
    EXPECT_EQ(c.step, kStepWaiting);
    EXPECT_EQ(c.messageId, 0);
    EXPECT_FLOAT_EQ(c.messageTimer, 0);
    for (int i = 0; i < 200; ++i) c.Tick(kFrame);  // no message: nothing moves
    EXPECT_EQ(c.step, kStepWaiting);
}

// The cases share one set of counters, so the expected values add up: every result costs an
// attempt, and only kDrillPoint adds a success.
TEST_F(DrillCycleTest, JudgingCountsAndShowsTheResult)
{
    DrillCounters c;
    const struct {
        int32_t result;
        uint8_t attempts, successes;
    } cases[] = {{kDrillPoint, 9, 1}, {kDrillOk, 8, 1}, {kDrillNo, 7, 1}, {kDrillPoint, 6, 2}};
    for (const auto& k : cases) {
        JudgeAttempt(c, k.result);
        EXPECT_EQ(c.attemptsLeft, k.attempts);
        EXPECT_EQ(c.successes, k.successes);
        EXPECT_EQ(c.messageId, k.result);
        EXPECT_FLOAT_EQ(c.messageTimer, kResultSeconds);
    }
}

TEST_F(DrillCycleTest, PerfectRunGrantsASuitSavedAtOnceThenEnds)
{
    // Starts with another drill's bit set, to show that the new bit is added to it and does not
    // replace it.
    InstallOptions(5, kBitServe);
    CycleDrill drill(host, kBitAttack);
    ASSERT_TRUE(drill.PlayRun({kDrillPoint}));
    // The suit comes first: step 12 and the script, the run not yet over.
    EXPECT_EQ(host.runsEnded, 0);
    EXPECT_EQ(host.counters.step, kStepRunOver);
    EXPECT_EQ(host.fades, 9);  // into attempts 2 to 10
    EXPECT_EQ(host.counters.successes, 10);
    EXPECT_EQ(host.counters.attemptsLeft, 0);
    ASSERT_EQ(host.scripts, std::vector<std::string>{"NewSuit"});
    EXPECT_EQ(g_GameOptions.suit, 6);
    EXPECT_EQ(g_GameOptions.lTutorial, kBitServe | kBitAttack);
    uint8_t suit = 0, tutorials = 0;
    SavedProgress(suit, tutorials);
    EXPECT_EQ(suit, 6);
    EXPECT_EQ(tutorials, kBitServe | kBitAttack);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"gameopt.ini"});  // no temporary file left

    // The update after the script ends the run.
    drill.Update({kDrillPoint});
    EXPECT_EQ(host.runsEnded, 1);

    // A second perfect run of the same drill simply ends.
    host.counters.RequestRestart();
    // CycleDrill looks only at the step, so the test puts it back to the start itself.
    host.counters.step = kStepSetUp;
    ASSERT_TRUE(drill.PlayRun({kDrillPoint}));
    // The drill's bit is already held from the first run, so neither the suit nor the list of
    // scripts grows.
    EXPECT_EQ(g_GameOptions.suit, 6);
    EXPECT_EQ(host.scripts.size(), 1u);
}

// Three ways to miss the reward: a perfect run with the last suit already owned, a run with 8
// points because attempts 4 and 8 are only OK, and a run without a point. In each the suit, the
// tutorial bits and the scripts must stay as they were.
TEST_F(DrillCycleTest, NoSuitBeyondTheLastOrForAnImperfectRun)
{
    const struct {
        uint8_t suit;
        std::vector<int32_t> outcomes;
    } cases[] = {
        {kSuitCount, {kDrillPoint}},
        {3, {kDrillPoint, kDrillPoint, kDrillPoint, kDrillOk}},
        {3, {kDrillNo}},
    };
    for (const auto& k : cases) {
        InstallOptions(k.suit, 0);
        // Fresh counters for each case, and a new CycleDrill below so that its outcomes start from
        // the first again. The count of ended runs may stay, as PlayRun compares it with its value
        // at the start.
        host.counters = DrillCounters();
        host.scripts.clear();
        CycleDrill drill(host, kBitBlock);
        ASSERT_TRUE(drill.PlayRun(k.outcomes));
        EXPECT_EQ(host.counters.attemptsLeft, 0);
        EXPECT_TRUE(host.scripts.empty());
        EXPECT_EQ(g_GameOptions.suit, k.suit);
        EXPECT_EQ(g_GameOptions.lTutorial, 0);
    }
}

TEST_F(DrillCycleTest, AttemptsLeftAlwaysFadeIntoANewAttempt)
{
    // Not one success so far: attempts left alone decide that the drill goes on.
    host.counters.attemptsLeft = 3;
    host.counters.successes = 0;
    host.counters.step = kEndStep;
    EXPECT_EQ(EndAttempt(host, kEndStep, kBitSet), kAttemptNext);
    EXPECT_EQ(host.fades, 1);
    EXPECT_EQ(host.runsEnded, 0);
}

TEST_F(DrillCycleTest, RewardWithoutAnInstalledFileIsKeptInMemoryOnly)
{
    // Puts the counters straight at the end of a perfect run, so a single call reaches the reward.
    // InstallOptions is left out on purpose: the reward is still granted, but nothing may be
    // written.
    host.counters.attemptsLeft = 0;
    host.counters.successes = 10;
    host.counters.step = kEndStep;
    EXPECT_EQ(EndAttempt(host, kEndStep, kBitReception), kAttemptNewSuit);
    EXPECT_EQ(g_GameOptions.lTutorial, kBitReception);
    EXPECT_TRUE(folder.FileNames().empty());  // a missing gameopt.ini is never created
}
