// Peers that fail or misbehave: a client killed in another process, a host killed
// under its client, and peers that send garbage, flood, or connect and say nothing,
// while the host goes on serving the others.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "net/protocol/NetMsgType.h"
#include "platform/session/SessionLink.h"
#include "tests/net/ChildPeer.h"
#include "tests/net/NetSessionFixture.h"

namespace {

using NetPeerFault = NetSessionFixture;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A peer that speaks the session's framing by hand; nobody pumps its link, so each
// send is written out before it returns.
struct RawPeer {
    explicit RawPeer(uint16_t port) : fd(session::ConnectTcp("127.0.0.1", port, 2000)), link(fd) {}
    bool Hello(const char* name) { return Send(session::kFrameHello, name, strlen(name) + 1); }
    bool Send(session::FrameKind kind, const void* data, size_t size)
    {
        return link.Send(kind, data, size) && link.Flush(2000);
    }
    int fd;
    session::SessionLink link;
};

// The host still relays a line from a well-behaved client to another.
void ExpectChatStillServed(NetPeerFault* test, NetClient& from, size_t listener)
{
    size_t before = test->ClientHooks(listener).chat.size();
    ASSERT_EQ(from.SendChat("still here"), 0);
    EXPECT_TRUE(test->Wait([&] { return test->ClientHooks(listener).chat.size() > before; }));
}

TEST_F(NetPeerFault, GarbageFramesAreDroppedAndCountedAndTheOthersAreServed)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    NetClient& b = Client(1);
    RawPeer peer(port);
    ASSERT_TRUE(peer.Hello("NOISE"));
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 3; }));
    std::mt19937 random(25);
    for (int i = 0; i < 2000; ++i) {
        uint8_t junk[300];
        size_t size = random() % sizeof junk;
        for (size_t k = 0; k < size; ++k) junk[k] = static_cast<uint8_t>(random());
        if (size >= 4 && i % 2)
            junk[0] = static_cast<uint8_t>(random() % kNetMsgTypeCount), junk[1] = junk[2] = junk[3] = 0;
        peer.Send(session::kFrameData, junk, size);
    }
    ExpectChatStillServed(this, a, 1);
    EXPECT_GT(server->DroppedCount(), 1000u);
    // A frame longer than any message ends that peer's link, and only that one.
    uint8_t header[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    session::WriteFrame(peer.fd, session::kFrameData, header, 0);
    ::write(peer.fd, header, sizeof header);
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 2; }));
    ExpectChatStillServed(this, b, 0);
}

// The flooding peer never reads the answers it asks for: the host's game thread never
// waits on it, and the peer loses its own messages (and at last its link).
TEST_F(NetPeerFault, AFloodingPeerLosesItsOwnMessagesNotTheOthers)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    RawPeer peer(port);
    ASSERT_TRUE(peer.Hello("FLOOD"));
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 3; }));
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        uint8_t sequence = 0;
        for (int i = 0; i < 200000 && !stop; ++i) {
            NetMessageBuilder m(REQ_SERVERINFO);
            m.U32(0);
            std::vector<uint8_t> bytes = m.Finish(++sequence);
            if (!peer.Send(session::kFrameData, bytes.data(), bytes.size())) break;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectChatStillServed(this, a, 1);
    stop = true;
    flood.join();
    EXPECT_GT(server->DroppedCount(), 0u);
}

// A peer that keeps its link alive but never reads: what the host sends it piles up
// in its own queue, never in the game thread, until the queue overflows and the peer
// is cut off; the other players get every line.
TEST_F(NetPeerFault, APeerThatNeverReadsIsCutOffWhileTheHostSendsOn)
{
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    RawPeer deaf(port);
    ASSERT_TRUE(deaf.Hello("DEAF"));
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 2; }));
    const std::string line(100, 'x');
    size_t sent = 0;
    bool gone = false;
    for (int batch = 0; batch < 500 && !gone; ++batch) {
        for (int i = 0; i < 100; ++i) server->SendChat(line, false);
        sent += 100;
        deaf.Send(session::kFrameHeartbeat, nullptr, 0);
        // The listening player takes each batch as its frames come.
        ASSERT_TRUE(WaitFor([&] { return ClientHooks(0).chat.size() == sent; }))
            << ClientHooks(0).chat.size() << " of " << sent << ", dropped " << a.DroppedCount();
        gone = server->PlayersCopy().size() == 1;
    }
    EXPECT_TRUE(gone);
    EXPECT_TRUE(WaitFor([&] { return !hostHooks.disconnected.empty(); }));
    EXPECT_EQ(hostHooks.disconnected, (std::vector<std::string>{"DEAF"}));
}

TEST_F(NetPeerFault, APeerThatConnectsAndSaysNothingIsDropped)
{
    ASSERT_TRUE(HostAndJoin({"ANNA", "BEA"}));
    NetClient& a = Client(0);
    NetClient& b = Client(1);
    RawPeer mute(port);   // never says hello
    RawPeer quiet(port);  // says hello, then not even a heartbeat
    ASSERT_TRUE(quiet.Hello("QUIET"));
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 3; }));
    auto start = Clock::now();
    ExpectChatStillServed(this, a, 1);
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 2 && !hostHooks.disconnected.empty(); }, 8000));
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_EQ(hostHooks.disconnected, (std::vector<std::string>{"QUIET"}));
    EXPECT_EQ(hostHooks.linkFailed, (std::vector<std::string>{"QUIET"}));
    // The mute peer's link is closed by the host: reading it ends.
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) closed = !mute.link.Pump([](auto, auto, auto) { return true; });
    EXPECT_TRUE(closed);
    ExpectChatStillServed(this, b, 0);
}

TEST_F(NetPeerFault, AClientKilledInAnotherProcessIsGoneFromTheHostWithinFiveSeconds)
{
    ASSERT_TRUE(HostAndJoin({"ANNA"}));
    NetClient& a = Client(0);
    ChildPeer child({"client", std::to_string(port), "DOOMED"});
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 2 && a.PlayersCopy().size() == 1; }, 20000));
    auto start = Clock::now();
    child.Kill();
    bool gone = WaitFor([&] {
        return server->PlayersCopy().size() == 1 && !hostHooks.disconnected.empty() &&
               !ClientHooks(0).disconnected.empty();
    });
    ASSERT_TRUE(gone) << server->PlayersCopy().size() << " " << a.PlayersCopy().size();
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_EQ(hostHooks.disconnected, (std::vector<std::string>{"DOOMED"}));
    EXPECT_EQ(hostHooks.linkFailed, (std::vector<std::string>{"DOOMED"}));
    EXPECT_EQ(ClientHooks(0).disconnected, (std::vector<std::string>{"DOOMED"}));
}

// Only a link that ends without the player's leave frame counts as failed.
TEST_F(NetPeerFault, APlayerWhoLeavesIsToldFromOneWhoseLinkFails)
{
    ASSERT_EQ(server->Host(), 0);
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    auto raw = std::make_unique<RawPeer>(port);
    ASSERT_TRUE(raw->Hello("CUT"));
    ASSERT_TRUE(WaitFor([&] { return server->PlayersCopy().size() == 2; }));
    a.Close();
    ASSERT_TRUE(WaitFor([&] { return hostHooks.disconnected.size() == 1; }));
    raw.reset();  // the socket closes with no word, as when its process dies
    ASSERT_TRUE(WaitFor([&] { return hostHooks.disconnected.size() == 2; }));
    EXPECT_EQ(hostHooks.disconnected, (std::vector<std::string>{"ANNA", "CUT"}));
    EXPECT_EQ(hostHooks.linkFailed, (std::vector<std::string>{"CUT"}));
}

TEST_F(NetPeerFault, AClientWhoseHostIsKilledSeesTheSessionEndWithinFiveSeconds)
{
    ChildPeer child({"host", std::to_string(port)});
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitLine("hosting", 20000));
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    ASSERT_EQ(a.HostName(), "HOST");
    auto start = Clock::now();
    child.Kill();
    ASSERT_TRUE(WaitFor([&] { return a.SessionEnded(); }));
    EXPECT_LT(SecondsSince(start), 5.0);
}

}  // namespace
