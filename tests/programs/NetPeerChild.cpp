// A session peer in a process of its own, started by the peer-fault tests so that the
// test can kill it: "client PORT NAME" joins the host on the loopback address and
// keeps pumping; "host PORT" hosts a session there and keeps pumping. Each writes one
// line to stdout when it is in the session and runs until killed (at most a minute).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "net/NetClient.h"
#include "net/NetServer.h"

namespace {

constexpr int kLifeMs = 60000;
constexpr int kPumpMs = 10;

using Clock = std::chrono::steady_clock;

bool Alive(Clock::time_point start) { return Clock::now() - start < std::chrono::milliseconds(kLifeMs); }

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

int RunHost(uint16_t port)
{
    NetServer host;
    host.SetBindAddress("127.0.0.1");
    host.SetPort(port);
    host.SetPlayerName("HOST");
    if (host.Host() != 0) return 1;
    std::printf("hosting\n");
    std::fflush(stdout);
    auto start = Clock::now();
    while (Alive(start)) {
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
    std::fprintf(stderr, "usage: NetPeerChild client PORT NAME | host PORT\n");
    return 2;
}
