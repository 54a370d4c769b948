// A host and clients on the loopback address in one process, with hooks that record
// what each side hands to its running state, and a bounded wait that pumps both.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/NetClient.h"
#include "net/NetGameHooks.h"
#include "net/NetServer.h"
#include "platform/session/SessionSocket.h"

struct RecordingHooks : NetGameHooks {
    int RunningState() override { return kNetMenuState; }
    void AddChatLine(const char* t) override { chat.push_back(t); }
    void NotifyConnect(const char* t) override { connected.push_back(t); }
    void NotifyDisconnect(const char* t) override { disconnected.push_back(t); }
    void NotifyLinkFailed(const char* t) override { linkFailed.push_back(t); }
    void AddSpeaker(const char* t) override { speakers.push_back(t); }
    void RemoveSpeaker(const char*) override {}
    int TeamCount() override { return 12; }
    int VenueCount() override { return 6; }
    void ApplyMatchMessage(const NetMessage& m) override
    {
        ++matchMessages;
        NetGameHooks::ApplyMatchMessage(m);  // on to the installed play hooks
    }
    std::vector<std::string> chat, connected, disconnected, linkFailed, speakers;
    int matchMessages = 0;
};

// A free loopback port for the test (TCP and UDP on the same number).
inline uint16_t FreeLoopbackPort()
{
    int fd = session::ListenTcp("127.0.0.1", 0);
    uint16_t port = session::LocalPort(fd);
    session::CloseSocket(fd);
    return port;
}

class NetSessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = FreeLoopbackPort();
        server = std::make_unique<NetServer>();
        server->SetBindAddress("127.0.0.1");
        server->SetPort(port);
        server->SetPlayerName("HOST");
        server->SetSessionName("BEACH");
    }
    void TearDown() override
    {
        for (auto& c : clients) c->Close();
        server->Close();
        SetNetGameHooks(nullptr);
    }

    void PumpAll()
    {
        SetNetGameHooks(&hostHooks);
        server->Pump();
        for (size_t i = 0; i < clients.size(); ++i) {
            SetNetGameHooks(&clientHooks[i]);
            clients[i]->Pump();
        }
        SetNetGameHooks(nullptr);
    }

    // Pumps both sides every 5 ms until done or the time runs out.
    bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            PumpAll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

public:
    bool Wait(const std::function<bool()>& done, int timeoutMs = 5000) { return WaitFor(done, timeoutMs); }
    RecordingHooks& ClientHooks(size_t i) { return clientHooks[i]; }

protected:
    NetClient& AddClient(const std::string& name)
    {
        clients.push_back(std::make_unique<NetClient>());
        clientHooks.emplace_back();
        NetClient& c = *clients.back();
        c.SetPlayerName(name);
        c.SetPort(port);
        c.SetSearchAddress("127.0.0.1");
        c.Create();
        return c;
    }

    // Connects straight to the host, as after picking it in the list.
    bool Join(NetClient& c)
    {
        HostListEntry entry;
        entry.address = "127.0.0.1";
        entry.port = port;
        if (c.Connect(&entry) != 0) return false;
        return WaitFor([&] { return c.OwnId() != 0 && !c.HostName().empty(); });
    }

    // Hosts, then adds and joins one client a name; false when a step failed.
    bool HostAndJoin(std::initializer_list<const char*> names)
    {
        if (server->Host() != 0) return false;
        for (const char* name : names)
            if (!Join(AddClient(name))) return false;
        return true;
    }
    NetClient& Client(size_t i) { return *clients[i]; }

    uint16_t port = 0;
    std::unique_ptr<NetServer> server;
    std::vector<std::unique_ptr<NetClient>> clients;
    RecordingHooks hostHooks;
    std::deque<RecordingHooks> clientHooks;
};
