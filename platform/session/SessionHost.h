// The hosting end of a session over TCP: answers the host search on UDP, gives each
// joining player a unique non-zero id (never reused within the session), keeps a
// context per player, sends to one player or all, and reports players created and
// destroyed and each player's messages, in order, on that player's reader thread.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/session/SessionDiscovery.h"
#include "platform/session/SessionSocket.h"

namespace session {

class SessionLink;

// Why a player is gone: it said it leaves, its link ended without a word (closed,
// broken or silent past the heartbeat), or the host dropped it or closed the session.
enum class PlayerGone : uint8_t { Left, LinkFailed, Dropped };

// Called on the host's threads; calls for one player never overlap.
class SessionHostHandler {
public:
    virtual ~SessionHostHandler() = default;
    // The host's own player first (from Host itself), then each player who joins.
    virtual void OnPlayerCreated(uint32_t id) = 0;
    // A player left, its link failed, or the session closes; context as last set.
    virtual void OnPlayerDestroyed(uint32_t id, void* context, PlayerGone why) = 0;
    virtual void OnReceive(uint32_t id, void* context, const uint8_t* data, size_t size) = 0;
};

struct SessionHostSettings {
    std::string bindAddress;       // empty: every interface; "127.0.0.1" in tests
    uint16_t port = kDefaultPort;  // TCP connections and UDP search on the same number
    Guid application{};
    std::string sessionName;
};

class SessionHost {
public:
    SessionHost() = default;
    ~SessionHost();
    SessionHost(const SessionHost&) = delete;
    SessionHost& operator=(const SessionHost&) = delete;

    // Session
    bool Host(const SessionHostSettings& settings, SessionHostHandler* handler);
    // Ends every link, reports each remaining player destroyed and joins every thread.
    // Never call it holding a lock that the handler takes.
    void Close();
    bool Hosting() const { return running_; }
    uint32_t OwnId() const { return ownId_; }

    // Players
    bool GetClientInfo(uint32_t id, std::string& name) const;
    void SetPlayerContext(uint32_t id, void* context);
    void* GetPlayerContext(uint32_t id) const;
    std::vector<uint32_t> Players() const;  // the remote players now in the session
    void DropPlayer(uint32_t id);

    // Sending: id 0 sends to every remote player. Thread-safe; false when nothing went.
    bool SendTo(uint32_t id, const void* data, size_t size);

private:
    struct Peer;
    void AcceptLoop();
    void PeerLoop(const std::shared_ptr<Peer>& peer);
    void AnswerQueries();
    void ReapFinished();

    SessionHostSettings settings_;
    SessionHostHandler* handler_ = nullptr;
    Guid instance_{};
    int listenFd_ = -1;
    int udpFd_ = -1;
    uint32_t ownId_ = 0;
    std::atomic<uint32_t> nextId_{1};
    std::atomic<bool> running_{false};
    std::atomic<bool> closing_{false};
    std::thread acceptThread_;
    mutable std::mutex peersLock_;
    std::vector<std::shared_ptr<Peer>> peers_;
};

}  // namespace session
