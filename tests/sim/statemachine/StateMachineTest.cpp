/*
 * Pins how the state machine spreads its work over updates, using two states that log every call
 * made to them. Each Step runs one update and returns only that update's lines, so the tests can
 * tell which calls share a frame. Messages queue up and are handed out one per update to the
 * current state, whose return value decides whether a switch follows.
 */
#include "sim/statemachine/StateMachine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sim/statemachine/BaseState.h"

namespace {

// A state that logs every call and switches to its target on message 1.
class LogState : public BaseState {
public:
    LogState(int id, std::vector<std::string>& log) : BaseState(id), log(log) {}

    void Enter() override { log.push_back("enter " + std::to_string(id)); }
    void Exit() override { log.push_back("exit " + std::to_string(id)); }
    BaseState* OnMessage(int32_t message, const uint8_t* data) override
    {
        log.push_back("message " + std::to_string(id) + ":" + std::to_string(message) +
                      (data ? " data" : " none"));
        lastData.clear();
        // Copies the full buffer size whatever length was posted, so the tests also see the bytes
        // beyond the posted ones.
        if (data) lastData.assign(data, data + kStateMessageDataSize);
        // State a has b as its target; b has none, so it stays put even on message 1.
        return message == 1 && target ? target : this;
    }
    void Execute(float) override { log.push_back("execute " + std::to_string(id)); }

    std::vector<std::string>& log;
    BaseState* target = nullptr;
    std::vector<uint8_t> lastData;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() : a(1, log), b(2, log) { a.target = &b; }

    std::vector<std::string> Step()
    {
        log.clear();
        machine.Update(0.0166f);
        return log;
    }

    std::vector<std::string> log;
    LogState a, b;
    StateMachine machine;
};

using Log = std::vector<std::string>;

TEST_F(StateMachineTest, FirstUpdateEntersThenExecutes)
{
    machine.Init(&a);
    EXPECT_FALSE(machine.IsSettled());
    EXPECT_EQ(machine.PreviousStateId(), -1);
    EXPECT_EQ(Step(), Log{"enter 1"});
    EXPECT_TRUE(machine.IsSettled());
    EXPECT_EQ(Step(), Log{"execute 1"});
}

TEST_F(StateMachineTest, SwitchTakesThreeFramesAndQueuedMessagesWait)
{
    machine.Init(&a);
    Step();
    machine.Post(1);
    machine.Post(7);
    EXPECT_FALSE(machine.IsSettled());
    EXPECT_EQ(Step(), Log{"message 1:1 none"});
    // The current id changes with the message, though the old state's exit and the new one's enter
    // are still to come, one per update and with nothing executed.
    EXPECT_EQ(machine.CurrentStateId(), 2);
    EXPECT_EQ(machine.PreviousStateId(), 1);
    EXPECT_EQ(Step(), Log{"exit 1"});
    EXPECT_EQ(Step(), Log{"enter 2"});
    EXPECT_FALSE(machine.IsSettled());  // message 7 still waits
    EXPECT_EQ(Step(), (Log{"message 2:7 none", "execute 2"}));
    EXPECT_TRUE(machine.IsSettled());
    EXPECT_EQ(Step(), Log{"execute 2"});
}

TEST_F(StateMachineTest, SixthMessageIsDroppedAndFiveArriveInOrder)
{
    machine.Init(&b);
    Step();
    // Six posts, 10 to 15, before any update: the queue holds five, so 15 is lost.
    for (int id = 10; id <= 15; ++id) machine.Post(id);
    Log delivered;
    for (int i = 0; i < 7; ++i) {
        for (const std::string& line : Step())
            if (line.rfind("message", 0) == 0) delivered.push_back(line);
    }
    EXPECT_EQ(delivered, (Log{"message 2:10 none", "message 2:11 none", "message 2:12 none",
                              "message 2:13 none", "message 2:14 none"}));
    EXPECT_TRUE(machine.IsSettled());
}

TEST_F(StateMachineTest, DataIsCopiedClampedAndNeverLeaksIntoDatalessMessages)
{
    machine.Init(&b);
    Step();
    uint8_t bytes[20];
    for (int i = 0; i < 20; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
    machine.Post(3, bytes, 20);  // more than fits: twelve bytes are kept
    machine.Post(4, bytes, 0);   // data pointer, no bytes
    machine.Post(5);             // no data at all
    Step();
    ASSERT_EQ(b.lastData.size(), 12u);
    EXPECT_EQ(b.lastData[11], 12);
    // Of three messages one was delivered, which leaves only slots 0 and 1 in use.
    EXPECT_EQ(machine.messages[2].id, -1);  // the queue shifted and cleared its tail
    EXPECT_EQ(Step(), (Log{"message 2:4 data", "execute 2"}));
    // A pointer with length 0 still arrives as data, but zeroed, without message 3's bytes.
    EXPECT_EQ(b.lastData, std::vector<uint8_t>(12, 0));
    EXPECT_EQ(Step(), (Log{"message 2:5 none", "execute 2"}));
}

TEST_F(StateMachineTest, ForcedSwitchRunsExitThenEnter)
{
    machine.Init(&a);
    Step();
    // No message is involved, so the exit comes on the very next update.
    machine.ForceState(&b);
    EXPECT_EQ(machine.CurrentStateId(), 2);
    EXPECT_EQ(Step(), Log{"exit 1"});
    EXPECT_EQ(Step(), Log{"enter 2"});
    EXPECT_TRUE(machine.IsSettled());
}

TEST_F(StateMachineTest, ReplacedFirstStateIsEnteredWithoutPrevious)
{
    machine.Init(&a);
    // Before the first update nothing has been entered, so a gets no exit and does not count as
    // the previous state.
    machine.ReplaceFirstState(&b);
    EXPECT_EQ(Step(), Log{"enter 2"});
    EXPECT_EQ(machine.PreviousStateId(), -1);
}

}  // namespace
