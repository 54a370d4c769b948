// A session peer in a process of its own, started by the session tests so that the
// test can kill it: "client PORT NAME" joins the host on the loopback address and
// keeps pumping; "host PORT" hosts a session there and keeps pumping; "match-host PORT
// DATA" hosts, waits for one player, passes the barrier with it and plays a
// computer-against-computer match in DATA, sending it as the game's host does and
// writing "score P0 S0 P1 S1" whenever the score changes and "over W" at the end;
// "paced-host PORT DATA SPEEDUP" plays the same match at SPEEDUP times real time with
// team 0's first athlete driven by the player who takes that slot, as the game's host
// does, writing "score P0 S0 P1 S1 at NS" (the steady clock), "point REASON WINNER
// athletes X Z X Z X Z X Z" (where the four stand as the point is scored)
// and at the end "over W touches N" (the remote athlete's touches). Each writes one
// line to stdout when it is in the session and runs until killed (at most a minute,
// two for the paced host).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "net/NetClient.h"
#include "net/NetMatchBroadcast.h"
#include "net/NetServer.h"
#include "net/match/NetMatchHooks.h"
#include "sim/match/HeadlessMatch.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"

namespace {

constexpr int kLifeMs = 60000;
constexpr int kPacedLifeMs = 120000;
constexpr float kStepSeconds = 0.0166f;
constexpr int kPumpMs = 10;

using Clock = std::chrono::steady_clock;

bool Alive(Clock::time_point start, int lifeMs = kLifeMs)
{
    return Clock::now() - start < std::chrono::milliseconds(lifeMs);
}

long long SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int RunClient(uint16_t port, const char* name)
{
    NetClient client;
    client.SetPlayerName(name);
    client.SetPort(port);
    client.Create();
    HostListEntry entry;
    entry.address = "127.0.0.1";
    entry.port = port;
    auto start = Clock::now();
    bool announced = false;
    client.Connect(&entry);
    while (Alive(start)) {
        if (client.ConnectState() == 0) {
            // The host is not up yet: try again.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            client.Connect(&entry);
        }
        client.Pump();
        if (!announced && client.OwnId() != 0 && !client.HostName().empty()) {
            std::printf("joined %u\n", client.OwnId());
            std::fflush(stdout);
            announced = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    return 0;
}

// Takes the score (points and sets won of each team) into shown when it changed.
bool ScoreChanged(int (&shown)[4])
{
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    if (!a || !b) return false;
    const int now[4] = {a->GetPoints(), a->GetSetsWon(), b->GetPoints(), b->GetSetsWon()};
    if (std::equal(now, now + 4, shown)) return false;
    std::copy(now, now + 4, shown);
    return true;
}

// Hosts on the loopback address and says so on stdout.
bool StartHosting(NetServer& host, uint16_t port)
{
    host.SetBindAddress("127.0.0.1");
    host.SetPort(port);
    host.SetPlayerName("HOST");
    if (host.Host() != 0) return false;
    std::printf("hosting\n");
    std::fflush(stdout);
    return true;
}

int RunHost(uint16_t port)
{
    NetServer host;
    if (!StartHosting(host, port)) return 1;
    auto start = Clock::now();
    while (Alive(start)) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    return 0;
}

int RunMatchHost(uint16_t port, const char* data)
{
    if (chdir(data) != 0) return 1;
    NetServer host;
    if (!StartHosting(host, port)) return 1;
    auto start = Clock::now();
    while (Alive(start) && host.PlayersCopy().empty()) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    host.WaitSync();
    host.matchStarted = true;
    NetMatchBroadcast broadcast(host);
    int shown[4] = {-1, -1, -1, -1};
    HeadlessMatchConfig config;
    config.seed = 7;
    config.sets = 1;
    config.startPoint = 15;
    config.beforeStep = [&] {
        host.Pump();
        broadcast.Step("");
        if (!ScoreChanged(shown)) return;
        std::printf("score %d %d %d %d\n", shown[0], shown[1], shown[2], shown[3]);
        std::fflush(stdout);
    };
    HeadlessMatchReport report;
    PlayHeadlessMatch(config, report);
    broadcast.Step("");
    std::printf("over %d\n", report.winner);
    std::fflush(stdout);
    while (Alive(start)) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    return 0;
}

int RunPacedHost(uint16_t port, const char* data, double speedUp)
{
    if (chdir(data) != 0 || speedUp <= 0.0) return 1;
    NetServer host;
    if (!StartHosting(host, port)) return 1;
    auto start = Clock::now();
    // The player takes team 0's first athlete in the set-up, as in the controller screen.
    while (Alive(start) && host.SlotOwner(0, 0) == 0) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    host.InitRemotePads(g_MatchSetup.controllers);
    const uint8_t remote = host.GetRemotePad(0, 0).controller;
    host.WaitSync();
    host.matchStarted = true;
    NetMatchBroadcast broadcast(host);
    NetMatchMirror unused;
    NetMatchHooks hooks(&broadcast, unused);
    int shown[4] = {-1, -1, -1, -1};
    int remoteTouches = 0;
    HeadlessMatchConfig config;
    config.seed = 7;
    config.sets = 1;
    config.startPoint = 15;
    config.teamA = 0;
    config.teamB = 1;
    config.humanPad = remote;
    config.matchHooks = &hooks;
    const auto began = Clock::now();
    int64_t steps = 0;
    config.beforeStep = [&] {
        // Game time runs at the agreed speed: step n starts at n steps of wall time.
        const auto due = began + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(steps * kStepSeconds / speedUp));
        std::this_thread::sleep_until(due);
        ++steps;
        host.Pump();
        host.UpdateRemotePads(kStepSeconds);
    };
    config.afterStep = [&] {
        broadcast.Step("");
        if (!ScoreChanged(shown)) return;
        std::printf("score %d %d %d %d at %lld\n", shown[0], shown[1], shown[2], shown[3], SteadyNs());
        std::fflush(stdout);
    };
    config.onRally = [&](const RallyRecord& rally) {
        for (const RallyTouch& touch : rally.touches)
            if (touch.team == 0 && touch.athlete == 0) ++remoteTouches;
        std::printf("point %d %d athletes", rally.reason, rally.winner);
        for (int t = 0; t < 2; ++t)
            for (int i = 0; i < 2; ++i) {
                const Player* p = FindTeam(t) ? FindTeam(t)->PlayerByIndex(i) : nullptr;
                const Vec3 at = p ? p->Position() : Vec3();
                std::printf(" %.2f %.2f", at.x, at.z);
            }
        std::printf("\n");
        std::fflush(stdout);
    };
    config.stop = [&] { return !Alive(start, kPacedLifeMs) || host.PlayersCopy().empty(); };
    HeadlessMatchReport report;
    PlayHeadlessMatch(config, report);
    std::printf("over %d touches %d failure %s\n", report.winner, remoteTouches,
                report.failure.empty() ? "none" : report.failure.c_str());
    std::fflush(stdout);
    while (Alive(start, kPacedLifeMs)) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "client") == 0)
        return RunClient(static_cast<uint16_t>(std::atoi(argv[2])), argv[3]);
    if (argc >= 3 && std::strcmp(argv[1], "host") == 0) return RunHost(static_cast<uint16_t>(std::atoi(argv[2])));
    if (argc >= 4 && std::strcmp(argv[1], "match-host") == 0)
        return RunMatchHost(static_cast<uint16_t>(std::atoi(argv[2])), argv[3]);
    if (argc >= 5 && std::strcmp(argv[1], "paced-host") == 0)
        return RunPacedHost(static_cast<uint16_t>(std::atoi(argv[2])), argv[3], std::atof(argv[4]));
    std::fprintf(
        stderr,
        "usage: NetPeerChild client PORT NAME | host PORT | match-host PORT DATA | paced-host PORT DATA SPEEDUP\n");
    return 2;
}
