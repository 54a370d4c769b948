// Host and clients over the loopback address: the search, joining and the roster, chat
// both ways with the host's masking, the rules on what a client may change, the
// barrier's time-out, the client's own options, and the end of a session.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "net/protocol/MatchOptionsWord.h"
#include "net/protocol/NetMsgType.h"
#include "net/protocol/PadBits.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "tests/net/NetSessionFixture.h"

namespace {

using NetSession = NetSessionFixture;

TEST_F(NetSession, SearchFindsTheHostAndPlayersJoinWithUniqueIdsAndTheRoster)
{
    ASSERT_EQ(server->Host(), 0);
    NetClient& first = AddClient("ANNA");
    ASSERT_EQ(first.ToggleEnumHosts(), 0);
    ASSERT_TRUE(WaitFor([&] { return !first.HostList().empty(); }));
    HostListEntry found = first.HostList().front();
    EXPECT_EQ(found.sessionName, "BEACH");
    EXPECT_EQ(found.port, port);
    EXPECT_EQ(found.players, 1u);
    first.ToggleEnumHosts();
    EXPECT_FALSE(first.Enumerating());
    ASSERT_EQ(first.Connect(&found), 0);
    ASSERT_TRUE(WaitFor([&] { return first.OwnId() != 0 && first.HostName() == "HOST"; }));
    EXPECT_EQ(first.ConnectState(), 1);
    EXPECT_EQ(first.HostId(), server->HostId());
    EXPECT_NE(first.OwnId(), server->HostId());

    NetClient& second = AddClient("BEA");
    ASSERT_TRUE(Join(second));
    ASSERT_TRUE(WaitFor([&] { return first.PlayersCopy().size() == 1 && second.PlayersCopy().size() == 1; }));
    EXPECT_NE(second.OwnId(), first.OwnId());
    EXPECT_EQ(hostHooks.connected, (std::vector<std::string>{"ANNA", "BEA"}));
    bool secondKnowsFirst = false;
    for (auto& n : second.PlayersCopy()) secondKnowsFirst |= n.id == first.OwnId() && n.name == "ANNA";
    EXPECT_TRUE(secondKnowsFirst);

    // A player who leaves is gone everywhere; the next one never gets an old id.
    uint32_t secondId = second.OwnId();
    second.Close();
    // The host's notice reaches the game thread at a pump after its player list changed.
    ASSERT_TRUE(WaitFor([&] {
        return server->PlayersCopy().size() == 1 && first.PlayersCopy().empty() && !hostHooks.disconnected.empty();
    }));
    EXPECT_EQ(hostHooks.disconnected, (std::vector<std::string>{"BEA"}));
    NetClient& third = AddClient("CARLA");
    ASSERT_TRUE(Join(third));
    EXPECT_GT(third.OwnId(), secondId);
}

TEST_F(NetSession, ChatTravelsBothWaysAndTheHostMasksWhatItRelays)
{
    ASSERT_EQ(server->Host(), 0);
    server->Filter().SetWords({"BAD"});
    NetClient& a = AddClient("ANNA");
    NetClient& b = AddClient("BEA");
    ASSERT_TRUE(Join(a));
    ASSERT_TRUE(Join(b));
    // A client that does not mask its own line still reaches the others masked.
    ASSERT_EQ(a.SendChat("bad BAD game"), 0);
    ASSERT_TRUE(WaitFor([&] { return !clientHooks[1].chat.empty() && !clientHooks[0].chat.empty(); }));
    EXPECT_EQ(hostHooks.chat.back(), "ANNA: XXX XXX game");
    EXPECT_EQ(clientHooks[0].chat.back(), "ANNA: XXX XXX game");
    EXPECT_EQ(clientHooks[1].chat.back(), "ANNA: XXX XXX game");
    SetNetGameHooks(&hostHooks);
    server->SendChat("well played", true);
    SetNetGameHooks(nullptr);
    ASSERT_TRUE(WaitFor([&] { return clientHooks[1].chat.size() == 2; }));
    EXPECT_EQ(clientHooks[1].chat.back(), "HOST: well played");
    EXPECT_EQ(hostHooks.chat.back(), "HOST: well played");
}

TEST_F(NetSession, AClientJoiningLateInTheHostsCountStillTakesTheHostsMessages)
{
    // The host's counter stands past 128 when the client joins.
    for (int i = 0; i < 200; ++i) server->SendStopScript();
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    EXPECT_EQ(a.DroppedCount(), 0u);
}

TEST_F(NetSession, AClientMayTakeOnlyFreeSlotsOrGiveUpItsOwn)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    NetClient& b = Client(1);
    // Host and clients share one set-up record in this process, so the host's own
    // slots are left out here: BEA holds two.
    server->SetSlot(0, 0, b.OwnId(), "BEA");
    server->SetSlot(1, 1, b.OwnId(), "BEA2");
    // ANNA claims both of BEA's slots and a free one.
    a.SetSlot(0, 0, a.OwnId(), "ANNA");
    a.SetSlot(1, 1, a.OwnId(), "ANNA");
    a.SetSlot(1, 0, a.OwnId(), "ANNA");
    ASSERT_EQ(a.SendSelController(), 0);
    ASSERT_TRUE(WaitFor([&] { return server->SlotOwner(1, 0) == a.OwnId() && b.SlotOwner(1, 0) == a.OwnId(); }));
    EXPECT_EQ(server->SlotOwner(0, 0), b.OwnId());
    EXPECT_EQ(server->SlotOwner(1, 1), b.OwnId());
    EXPECT_EQ(b.SlotOwner(0, 0), b.OwnId());
    EXPECT_EQ(b.SlotName(1, 0), "ANNA");
    EXPECT_EQ(g_MatchSetup.controllers[2], kRemoteController);  // the host sees ANNA's slot as remote
    // Giving up its own slot frees it.
    a.SetSlot(1, 0, 0, "");
    ASSERT_EQ(a.SendSelController(), 0);
    ASSERT_TRUE(WaitFor([&] { return server->SlotOwner(1, 0) == 0; }));
}

TEST_F(NetSession, PresenceIsRelayedUnderTheSendersOwnIdAndName)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    // A forged notice that claims to come from the host.
    NetMessageBuilder forged(MENUINGAMEAV);
    forged.U8(7).U32(server->HostId()).Text("HOST", 100);
    std::vector<uint8_t> bytes = forged.Finish(3);
    server->OnReceive(a.OwnId(), nullptr, bytes.data(), bytes.size());
    ASSERT_TRUE(WaitFor([&] { return !clientHooks[1].speakers.empty(); }));
    EXPECT_EQ(hostHooks.speakers, (std::vector<std::string>{"ANNA"}));
    EXPECT_EQ(clientHooks[1].speakers, (std::vector<std::string>{"ANNA"}));
    EXPECT_TRUE(clientHooks[0].speakers.empty());  // about ANNA herself
}

TEST_F(NetSession, TheBarrierReleasesEveryoneAndDropsAPlayerWhoNeverSignals)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "SILENT"}));
    NetClient& a = Client(0);
    NetClient& silent = Client(1);
    std::atomic<bool> released{false};
    std::thread client([&] { released = a.WaitSync(); });
    auto start = std::chrono::steady_clock::now();
    SetNetGameHooks(&hostHooks);
    server->WaitSync();
    SetNetGameHooks(nullptr);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    client.join();
    EXPECT_TRUE(released);
    EXPECT_GE(waited, kBarrierTimeoutMs / 1000.0 - 0.5);
    EXPECT_LT(waited, kBarrierTimeoutMs / 1000.0 + 2.0);
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 1 && silent.SessionEnded(); }));
    EXPECT_EQ(server->PlayersCopy().front().id, a.OwnId());
}

TEST_F(NetSession, TheClientsOwnOptionsComeBackExactlyAfterTheSession)
{
    GameOptions before = g_GameOptions;
    g_GameOptions.difficult = 3;
    g_GameOptions.numset = 0;  // a value the options word cannot carry
    g_GameOptions.startpoint = 7;
    g_GameOptions.wallMrk = 1;
    ASSERT_EQ(server->Host(), 0);
    NetClient& a = AddClient("ANNA");
    GameOptions hostOptions;
    hostOptions.difficult = 1;
    hostOptions.numset = 3;
    uint16_t hostWord = PackMatchOptions(hostOptions);
    GameOptions own = g_GameOptions;
    // The host packs its options from the same global: take the host's on the wire.
    g_GameOptions = hostOptions;
    ASSERT_TRUE(Join(a));
    EXPECT_EQ(PackMatchOptions(g_GameOptions), hostWord);
    a.Close();
    EXPECT_EQ(g_GameOptions.difficult, own.difficult);
    EXPECT_EQ(g_GameOptions.numset, 0);
    EXPECT_EQ(g_GameOptions.startpoint, 7);
    EXPECT_EQ(g_GameOptions.wallMrk, 1);
    g_GameOptions = before;
}

TEST_F(NetSession, ASessionThatEndsAppliesNoMatchMessageLeftWaiting)
{
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    a.inMatch = true;
    server->SendBallHit({0, 1, 0}, {0, 30, 0}, 1.0f, 0, 2, {10, 0, 10});
    server->Close();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!a.SessionEnded() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(a.SessionEnded());
    SetNetGameHooks(&clientHooks[0]);
    a.Pump();
    SetNetGameHooks(nullptr);
    EXPECT_EQ(clientHooks[0].matchMessages, 0);
}

TEST_F(NetSession, MatchMessagesReachTheMirrorOnlyInAMatch)
{
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    NetMessageBuilder point(POINTUPDATE);
    point.U8(3).U8(0).U8(5).U8(1);
    server->SendBuilt(point);
    server->SendChat("marker", false);
    ASSERT_TRUE(WaitFor([&] { return !clientHooks[0].chat.empty(); }));
    EXPECT_EQ(clientHooks[0].matchMessages, 0);
    a.inMatch = true;
    NetMessageBuilder again(POINTUPDATE);
    again.U8(4).U8(0).U8(5).U8(1);
    server->SendBuilt(again);
    ASSERT_TRUE(WaitFor([&] { return clientHooks[0].matchMessages == 1; }));
}

}  // namespace

namespace {

TEST_F(NetSession, ARemotePadDrivesOnlyTheSlotItsSenderOwnsAndGoesQuiet)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    NetClient& b = Client(1);
    server->SetSlot(0, 0, a.OwnId(), "ANNA");
    server->SetSlot(1, 0, b.OwnId(), "BEA");
    const uint8_t controllers[4] = {kRemoteController, 0, kRemoteController, kComputerController};
    server->InitRemotePads(controllers);
    EXPECT_EQ(server->GetRemotePad(0, 0).controller, 8);
    EXPECT_EQ(server->GetRemotePad(0, 1).controller, 0);
    EXPECT_EQ(server->GetRemotePad(1, 0).controller, 9);
    EXPECT_EQ(server->GetRemotePad(1, 1).controller, 255);

    ControllerState stick;
    stick.x = 1000;
    stick.button[0] = 0x80;
    Vec3 ahead;
    ahead.Set(0.0f, 0.0f, 1.0f);
    // BEA aims a pad at ANNA's slot: the host ignores it.
    ASSERT_EQ(b.SendPadStatus(NetClient::EncodePad(0, false, stick, ahead)), 0);
    ASSERT_EQ(a.SendPadStatus(NetClient::EncodePad(0, false, stick, ahead)), 0);
    ASSERT_TRUE(WaitFor([&] { return server->GetRemotePad(0, 0).active == 1; }));
    EXPECT_EQ(g_Controllers[8].x, 255);
    EXPECT_EQ(g_Controllers[8].y, 0);
    EXPECT_EQ(g_Controllers[8].button[0], 1);
    EXPECT_EQ(server->GetRemotePad(1, 0).active, 0);
    server->UpdateRemotePads(0.2f);
    EXPECT_EQ(g_Controllers[8].x, 255);
    server->UpdateRemotePads(0.2f);  // 0.4 s without a pad message
    EXPECT_EQ(server->GetRemotePad(0, 0).active, 0);
    EXPECT_EQ(g_Controllers[8].x, 0);
    EXPECT_EQ(g_Controllers[8].button[0], 0);
}

TEST(NetPad, TheStickTurnsWithTheCameraOnBothSides)
{
    ControllerState stick;
    stick.y = -1000;  // up on the client's screen
    Vec3 view;
    view.Set(1.0f, 0.0f, 0.0f);  // the client's camera looks along +x
    uint16_t bits = NetClient::EncodePad(1, true, stick, view);
    EXPECT_EQ(bits & (kPadPlusX | kPadMinusX | kPadPlusZ | kPadMinusZ), kPadPlusX);
    EXPECT_EQ(bits & kPadAthlete1, kPadAthlete1);
    EXPECT_EQ(bits & kPadTeam0, 0);
    ControllerState decoded;
    Vec3 ahead;
    ahead.Set(0.0f, 0.0f, 1.0f);
    NetServer::DecodePad(kPadPlusZ | 0x0100, decoded, ahead);
    EXPECT_EQ(decoded.x, 0);
    EXPECT_EQ(decoded.y, -255);
    EXPECT_EQ(decoded.button[5], 1);
}

}  // namespace
