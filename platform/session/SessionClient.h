// The joining end of a session: searches for hosts by UDP (broadcast on a LAN, any
// given address in tests), connects to one over TCP, sends to the host and reports
// the host's messages in order on the connection's reader thread, and reports the
// session ended when the host closes it or the link fails.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/session/SessionDiscovery.h"

namespace session {

class SessionLink;

struct FoundHost {
    HostAnswer answer;
    std::string address;  // where the answer came from
    uint32_t latencyMs = 0;
};

// Called on the client's threads: the search thread and the connection's thread.
class SessionClientHandler {
public:
    virtual ~SessionClientHandler() = default;
    virtual void OnHostFound(const FoundHost&) {}
    // The search stopped (StopSearch or Close).
    virtual void OnSearchEnded() {}
    virtual void OnConnectComplete(bool connected, uint32_t ownId) = 0;
    virtual void OnReceive(const uint8_t* data, size_t size) = 0;
    // After a completed connection only: the host closed it or the link failed.
    virtual void OnSessionTerminated() = 0;
};

class SessionClient {
public:
    SessionClient() = default;
    ~SessionClient();
    SessionClient(const SessionClient&) = delete;
    SessionClient& operator=(const SessionClient&) = delete;

    void SetHandler(SessionClientHandler* handler) { handler_ = handler; }

    // Search: one query at once, then one every kQueryIntervalMs until stopped.
    bool StartSearch(const std::string& address, uint16_t port, const Guid& application);
    void StopSearch();
    bool Searching() const { return searching_; }

    // Connection: completes on the connection's thread (OnConnectComplete).
    bool Connect(const std::string& address, uint16_t port, const std::string& playerName);
    // False when not connected or the link has failed.
    bool Send(const void* data, size_t size);
    // Stops the search, tells the host that the player leaves, ends the connection
    // and joins their threads. Never call it holding a lock that the handler takes.
    void Close();
    uint64_t BytesReceived();

    static constexpr int kQueryIntervalMs = 1500;

private:
    void SearchLoop(std::string address, uint16_t port, Guid application);
    void ConnectionLoop(std::string address, uint16_t port, std::string playerName);

    SessionClientHandler* handler_ = nullptr;
    std::atomic<bool> searching_{false};
    std::thread searchThread_;
    std::atomic<bool> stopping_{false};
    std::thread connectionThread_;
    std::mutex linkLock_;
    std::shared_ptr<SessionLink> link_;
    std::atomic<bool> connected_{false};
};

}  // namespace session
