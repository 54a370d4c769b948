// What a network match costs on the loopback address: the bytes a second a client
// receives from a match-like stream of athlete, ball and HUD messages while it sends
// its pad, and the time from the host's score message to the client applying it.
// Given the data set's folder, it also plays a computer match as the host plays it
// (every athlete command, ball hit, body contact and net touch, and the score, ends,
// referee and cut-scenes once a step) and reports the bytes per second of match time
// and the time from each point to the client's score update.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "net/NetClient.h"
#include "net/NetGameHooks.h"
#include "net/NetServer.h"
#include "net/protocol/NetMsgType.h"
#include "net/protocol/PadBits.h"
#include "platform/session/SessionSocket.h"
#include "net/match/NetMatchHooks.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/PlayerCommand.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/teams/Team.h"

namespace {

using Clock = std::chrono::steady_clock;

struct CountingHooks : NetGameHooks {
    void ApplyMatchMessage(const NetMessage& m) override
    {
        if (m.Type() == POINTUPDATE) seen = Clock::now(), ++points;
        if (m.Type() < kNetMsgTypeCount) ++byType[m.Type()];
    }
    int byType[kNetMsgTypeCount] = {};
    Clock::time_point seen;
    int points = 0;
};

void SendMatchSecond(NetServer& host, NetClient& client, int second)
{
    // Per second of play: eight athlete commands, a hit, a body contact, a net touch,
    // six HUD changes, a wait-animation update and the crowd; the client's pad changes
    // twenty times.
    uint8_t command[kPlayerCommandSize];
    PlayerCommand().Write(command);
    for (int step = 0; step < 60; ++step) {
        if (step % 8 == 0) {
            NetMessageBuilder m(SETACTION);
            m.U8(step % 2).U8((step / 2) % 2).Raw(command, sizeof command).V3({1, 0, 2}).V3({0, 1, 0}).V3({0, 30, 0});
            host.SendBuilt(m);
        }
        if (step == 10) host.SendBallHit({0, 5, 1}, {0, 30, 0}, 1.0f, 4, 2, {40, 0, 10});
        if (step == 20) host.SendBallBodyColl({0, 5, 1}, {0, 30, 0}, 1.0f, 4);
        if (step == 30) host.SendBallStatus(0, {0, 5, 1}, {0, 30, 0}, 1.0f, 4);
        if (step % 10 == 5) {
            NetMessageBuilder m(PLMARKER);
            m.U8(0).U8(1).U8(0).U8(1);
            host.SendBuilt(m);
        }
        if (step == 40) {
            NetMessageBuilder m(UPDATEWAITANIM);
            m.U8(0x01).V3({0, 30, 0}).V3({0, 5, 1}).F32(0.2f);
            host.SendBuilt(m);
            NetMessageBuilder crowd(CROWDANIM);
            crowd.U8(1);
            host.SendBuilt(crowd);
        }
        if (step % 3 == 0) {
            PadState pad;
            pad.dx = (step / 3 + second) % 3 - 1;
            client.SendPadStatus(EncodePadBits(pad));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(16600));
    }
}

void PlayMatchAsHost(NetServer& host, NetClient& client, CountingHooks& hooks, const char* data)
{
    if (chdir(data) != 0) return;
    constexpr double kStepSeconds = 0.0166;
    NetMatchBroadcast broadcast(host);
    NetMatchMirror noMirror;
    NetMatchHooks sends(&broadcast, noMirror);
    SetMatchHooks(&sends);
    g_NetRole = kNetRoleHost;
    int64_t steps = 0;
    int shown[2] = {-1, -1};
    std::vector<double> latencies;
    const uint64_t before = client.BytesReceived();
    for (int& count : hooks.byType) count = 0;
    HeadlessMatchConfig config;
    config.seed = 7;
    config.sets = 1;
    config.startPoint = 10;
    config.beforeStep = [&] {
        ++steps;
        host.Pump();
        client.Pump();
        const int pointsBefore = hooks.points;
        const auto sent = Clock::now();
        broadcast.Step("");
        Team* a = FindTeam(0);
        Team* b = FindTeam(1);
        if (!a || !b || (a->GetPoints() == shown[0] && b->GetPoints() == shown[1])) return;
        const bool first = shown[0] < 0;
        shown[0] = a->GetPoints();
        shown[1] = b->GetPoints();
        if (first) return;
        // The score update went out in this step's Step: wait for the client to apply it.
        while (hooks.points == pointsBefore && Clock::now() - sent < std::chrono::seconds(1)) client.Pump();
        latencies.push_back(std::chrono::duration<double, std::milli>(hooks.seen - sent).count());
    };
    HeadlessMatchReport report;
    PlayHeadlessMatch(config, report);
    for (int i = 0; i < 50; ++i) {
        host.Pump();
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    SetMatchHooks(nullptr);
    const double matchSeconds = double(steps) * kStepSeconds;
    std::printf("computer match as the host sends it: %lld steps (%.0f s of play), %d points\n",
                static_cast<long long>(steps), matchSeconds, report.points);
    std::printf("  bytes a second of play to the client: %.0f\n",
                matchSeconds > 0 ? double(client.BytesReceived() - before) / matchSeconds : 0.0);
    std::printf("  messages: %d athlete commands, %d ball hits, %d body contacts, %d ball states, %d scores\n",
                hooks.byType[SETACTION], hooks.byType[BALLHIT], hooks.byType[BALLBODYCOLL], hooks.byType[BALLSTATUS],
                hooks.byType[POINTUPDATE]);
    int hud = 0;
    for (uint32_t type = STARTBAR; type <= HIDEHITTER; ++type)
        if (type != POINTUPDATE) hud += hooks.byType[type];
    std::printf("  and %d HUD changes, %d referee calls with their whistles, %d time-out calls\n", hud,
                hooks.byType[REFEREEANIM], hooks.byType[TIMEOUTCALLER]);
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        std::printf("  a point to the client's score update: median %.3f ms, most %.3f ms\n",
                    latencies[latencies.size() / 2], latencies.back());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int fd = session::ListenTcp("127.0.0.1", 0);
    uint16_t port = session::LocalPort(fd);
    session::CloseSocket(fd);
    NetServer host;
    host.SetBindAddress("127.0.0.1");
    host.SetPort(port);
    host.SetPlayerName("HOST");
    if (host.Host() != 0) return 1;
    NetClient client;
    client.SetPlayerName("CLIENT");
    client.Create();
    HostListEntry entry;
    entry.address = "127.0.0.1";
    entry.port = port;
    client.Connect(&entry);
    for (int i = 0; i < 500 && client.HostName().empty(); ++i) {
        host.Pump();
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (client.HostName().empty()) return 1;
    client.inMatch = true;
    CountingHooks hooks;
    SetNetGameHooks(&hooks);

    const int seconds = 5;
    uint64_t before = client.BytesReceived();
    for (int s = 0; s < seconds; ++s) {
        SendMatchSecond(host, client, s);
        host.Pump();
        client.Pump();
    }
    double perSecond = double(client.BytesReceived() - before) / seconds;

    std::vector<double> latencies;
    for (int i = 0; i < 200; ++i) {
        int expected = hooks.points + 1;
        auto sent = Clock::now();
        NetMessageBuilder m(POINTUPDATE);
        m.U8(static_cast<uint8_t>(i % 20)).U8(0).U8(3).U8(1);
        host.SendBuilt(m);
        while (hooks.points < expected && Clock::now() - sent < std::chrono::seconds(1)) client.Pump();
        latencies.push_back(std::chrono::duration<double, std::milli>(hooks.seen - sent).count());
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("bytes a second to the client: %.0f (frame headers and heartbeats included, TCP/IP headers not)\n",
                perSecond);
    std::printf("host's score message to the client's apply: median %.3f ms, 99th %.3f ms, most %.3f ms\n",
                latencies[latencies.size() / 2], latencies[latencies.size() * 99 / 100], latencies.back());
    if (argc > 1) PlayMatchAsHost(host, client, hooks, argv[1]);
    SetNetGameHooks(nullptr);
    client.Close();
    host.Close();
    return 0;
}
