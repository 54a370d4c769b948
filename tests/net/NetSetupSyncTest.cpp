// The set-up exchange: controller slots named by their owner (a digit from the second
// slot on, numbered again after a release), a late joiner following the host's stage
// and choices, and the host ignoring slot changes once the match runs.
#include <gtest/gtest.h>

#include "net/ControllerSlots.h"
#include "net/NetPlayHooks.h"
#include "shell/settings/MatchSetup.h"
#include "tests/net/NetSessionFixture.h"

namespace {

TEST(ControllerSlots, SlotsAreNamedByCountAndNumberedAgainAfterARelease)
{
    ControllerSlots slots;
    EXPECT_EQ(slots.Take(0, 7, "ANNA"), 0);
    EXPECT_EQ(slots.Take(1, 7, "ANNA"), 0);
    EXPECT_EQ(slots.Take(1, 7, "ANNA"), 1);
    EXPECT_EQ(slots.names[0][0], "ANNA");
    EXPECT_EQ(slots.names[1][0], "ANNA2");
    EXPECT_EQ(slots.names[1][1], "ANNA3");
    // Releasing the second: the third becomes the second.
    slots.Release(1, 0, 7, "ANNA");
    EXPECT_EQ(slots.owners[1][0], 0u);
    EXPECT_EQ(slots.names[1][1], "ANNA2");
    // Releasing the first: the remaining one carries the plain name.
    slots.Release(0, 0, 7, "ANNA");
    EXPECT_EQ(slots.names[1][1], "ANNA");
    // A full team takes nothing; a slot of someone else is not released.
    slots.owners[0][0] = 9;
    slots.owners[0][1] = 9;
    EXPECT_EQ(slots.Take(0, 7, "ANNA"), -1);
    slots.Release(0, 1, 7, "ANNA");
    EXPECT_EQ(slots.owners[0][1], 9u);
    EXPECT_EQ(slots.Take(5, 7, "ANNA"), -1);
    EXPECT_EQ(slots.Take(1, 0, "ANNA"), -1);  // 0 is a free slot's owner
}

struct StageRecorder : NetPlayHooks {
    void ShowStage(uint8_t stage) override { stages.push_back(stage); }
    std::vector<int> stages;
};

using NetSetupSync = NetSessionFixture;

TEST_F(NetSetupSync, AClientJoiningAtTheVenueScreenFollowsToItAndSeesTheHostsSlot)
{
    StageRecorder recorder;
    SetNetPlayHooks(&recorder);
    ASSERT_EQ(server->Host(), 0);
    g_MatchSetup.teams[0] = 4;
    g_MatchSetup.teams[1] = 7;
    g_MatchSetup.arena = 2;
    g_MatchSetup.controllers[0] = 0;  // the host's keyboard on team A
    server->TakeControllerSlot(0);
    server->SendSetStateMenu(kNetMenuPitch);
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    ASSERT_TRUE(WaitFor([&] { return !recorder.stages.empty() && a.SlotOwner(0, 0) != 0; }));
    EXPECT_EQ(recorder.stages, (std::vector<int>{kNetMenuPitch}));
    EXPECT_EQ(g_ResumeMenu, kNetMenuPitch);
    EXPECT_EQ(a.SlotName(0, 0), "HOST");
    // In this one process the client's view of the host's slot overwrote the byte.
    EXPECT_EQ(g_MatchSetup.controllers[0], kRemoteController);
    ClearNetPlayHooks(&recorder);
}

TEST_F(NetSetupSync, AClientTakesASlotUnderItsNameAndASlotChangeDuringTheMatchIsIgnored)
{
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    ASSERT_TRUE(WaitFor([&] { return a.SlotOwner(0, 0) == 0 && server->PlayersCopy().size() == 1; }));
    ASSERT_EQ(a.TakeControllerSlot(1), 0);
    ASSERT_EQ(a.SendSelController(), 0);
    ASSERT_TRUE(WaitFor([&] { return server->SlotOwner(1, 0) == a.OwnId(); }));
    EXPECT_EQ(server->SlotName(1, 0), "ANNA");
    // Once the match runs the host keeps the slots as they are.
    struct InMatch : RecordingHooks {
        int RunningState() override { return kNetMatchState; }
    };
    a.ReleaseControllerSlot(1, 0);
    ASSERT_EQ(a.SendSelController(), 0);
    InMatch match;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end) {
        SetNetGameHooks(&match);
        server->Pump();
        SetNetGameHooks(nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(server->SlotOwner(1, 0), a.OwnId());
}

}  // namespace
