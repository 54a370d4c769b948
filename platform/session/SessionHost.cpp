/*
 * Accepts players over TCP and answers search queries over UDP on one thread, and gives each
 * connection a thread of its own that runs PeerLoop. The peers are shared through peers_ under
 * peersLock_; a peer becomes a player when its id turns nonzero after the hello, and stops being
 * one when the id returns to 0. Handler calls are made without the lock, so a handler may use the
 * lookup and send methods. Finished peers are removed by the accept thread, or by Close.
 */
#include "platform/session/SessionHost.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <random>

#include "platform/session/SessionLink.h"

namespace session {

// Held by shared pointers in peers_, in its own thread and in SendTo's copies, so it outlives its
// removal from the list. The atomic fields are read and written across threads.
struct SessionHost::Peer {
    explicit Peer(int fd) : link(fd) {}
    SessionLink link;
    std::thread thread;
    std::atomic<uint32_t> id{0};  // 0 until the player's hello
    // Written before id is set and not changed afterwards, so GetClientInfo, which matches on id,
    // finds it complete.
    std::string name;
    std::atomic<void*> context{nullptr};
    std::atomic<bool> finished{false};
    std::atomic<bool> left{false};     // its leave frame came
    std::atomic<bool> dropped{false};  // the host ended its link
};

SessionHost::~SessionHost() { Close(); }

bool SessionHost::Host(const SessionHostSettings& settings, SessionHostHandler* handler)
{
    if (running_ || !handler) return false;
    settings_ = settings;
    handler_ = handler;
    listenFd_ = ListenTcp(settings.bindAddress, settings.port);
    if (listenFd_ < 0) return false;
    udpFd_ = BindUdp(settings.bindAddress, settings.port);
    // Hosting needs both sockets, so a failed UDP bind gives up the TCP one as well.
    if (udpFd_ < 0) {
        CloseSocket(listenFd_);
        listenFd_ = -1;
        return false;
    }
    std::random_device device;
    for (auto& byte : instance_) byte = static_cast<uint8_t>(device());
    closing_ = false;
    running_ = true;
    // The host takes its id from the same counter as the players, and is announced before the
    // accept thread starts, so its OnPlayerCreated comes first.
    ownId_ = nextId_++;
    handler_->OnPlayerCreated(ownId_);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void SessionHost::Close()
{
    if (!running_) return;
    closing_ = true;
    // The accept thread must end first: after that no peer is added or reaped, and the copy below
    // is complete.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::shared_ptr<Peer>> peers;
    {
        std::lock_guard<std::mutex> hold(peersLock_);
        peers = peers_;
    }
    for (auto& peer : peers) {
        // Set before the shutdown so that PeerLoop, woken by it, reports Dropped. The joins below
        // run without peersLock_, because a handler on a peer thread may be waiting for it.
        peer->dropped = true;
        peer->link.Shutdown();
    }
    for (auto& peer : peers)
        if (peer->thread.joinable()) peer->thread.join();
    {
        std::lock_guard<std::mutex> hold(peersLock_);
        peers_.clear();
    }
    CloseSocket(listenFd_);
    CloseSocket(udpFd_);
    listenFd_ = udpFd_ = -1;
    running_ = false;
}

void SessionHost::AcceptLoop()
{
    while (!closing_) {
        // Wakes for a connection or a query, and otherwise after kPollMs, so that closing_ is
        // noticed and finished peers are reaped.
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {udpFd_, POLLIN, 0}};
        if (poll(p, 2, kPollMs) > 0) {
            if (p[0].revents & POLLIN) {
                int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    TuneConnection(fd);
                    auto peer = std::make_shared<Peer>(fd);
                    std::lock_guard<std::mutex> hold(peersLock_);
                    peers_.push_back(peer);
                    // The captured pointer keeps the Peer alive until its thread ends.
                    peer->thread = std::thread([this, peer] { PeerLoop(peer); });
                }
            }
            if (p[1].revents & POLLIN) AnswerQueries();
        }
        ReapFinished();
    }
}

void SessionHost::AnswerQueries()
{
    uint8_t buffer[512];
    sockaddr_in from;
    socklen_t length = sizeof from;
    // Does not wait if the datagram is gone after all, as that would hold up new connections.
    ssize_t n = recvfrom(udpFd_, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
    if (n <= 0 || !IsQuery(buffer, static_cast<size_t>(n), settings_.application)) return;
    HostAnswer answer;
    answer.instance = instance_;
    // Asked of the listening socket, so the answer names the port clients can really connect to.
    answer.port = LocalPort(listenFd_);
    // The host is not in peers_, so two connected players are reported as 3.
    answer.players = static_cast<uint32_t>(Players().size() + 1);
    answer.sessionName = settings_.sessionName.substr(0, kSessionNameField - 1);
    auto bytes = EncodeAnswer(settings_.application, answer);
    sendto(udpFd_, bytes.data(), bytes.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), length);
}

void SessionHost::ReapFinished()
{
    // Finished peers leave the list under the lock but are joined after it is released. The join
    // is short, since finished is the last thing PeerLoop sets.
    std::vector<std::shared_ptr<Peer>> done;
    {
        std::lock_guard<std::mutex> hold(peersLock_);
        for (auto it = peers_.begin(); it != peers_.end();) {
            if ((*it)->finished) {
                done.push_back(*it);
                it = peers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& peer : done)
        if (peer->thread.joinable()) peer->thread.join();
}

void SessionHost::PeerLoop(const std::shared_ptr<Peer>& peer)
{
    int64_t started = NowMs();
    auto onFrame = [&](FrameKind kind, const uint8_t* body, size_t size) {
        if (peer->id == 0) {
            // Until the hello has been accepted no other frame is allowed, and no newcomer is let
            // in while closing.
            if (kind != kFrameHello || closing_) return false;
            size_t length = 0;
            while (length < size && length < 259 && body[length]) ++length;
            peer->name.assign(reinterpret_cast<const char*>(body), length);
            uint32_t id = nextId_++;
            // If the counter wraps, 0 is skipped, since it marks a peer without hello and means
            // everyone in SendTo.
            if (id == 0) id = nextId_++;
            uint8_t accept[4];
            for (int i = 0; i < 4; ++i) accept[i] = static_cast<uint8_t>(id >> (8 * i));
            // Sent while id is still 0, so SendTo cannot slip a data frame in ahead of it; the
            // client refuses any first frame but the accept.
            if (!peer->link.Send(kFrameAccept, accept, sizeof accept)) return false;
            // Published before the callback, so that OnPlayerCreated can already set the player's
            // context or send to it.
            peer->id = id;
            handler_->OnPlayerCreated(id);
            return true;
        }
        if (kind == kFrameLeave) {
            peer->left = true;
            return false;
        }
        if (kind != kFrameData) return false;
        handler_->OnReceive(peer->id, peer->context, body, size);
        return true;
    };
    while (peer->link.Pump(onFrame)) {
        // Ends a connection that never says hello; players have no such limit.
        if (peer->id == 0 && NowMs() - started > kHelloTimeoutMs) break;
    }
    peer->link.Shutdown();
    // Hides the player from lookups and sends before OnPlayerDestroyed runs. GetPlayerContext
    // would find nothing by then, so the context is passed along.
    uint32_t id = peer->id.exchange(0);
    // A leave frame outranks a drop, so a player who left just as the host closed counts as Left.
    const PlayerGone why = peer->left                  ? PlayerGone::Left
                           : peer->dropped || closing_ ? PlayerGone::Dropped
                                                       : PlayerGone::LinkFailed;
    // A peer that never became a player is not reported.
    if (id != 0) handler_->OnPlayerDestroyed(id, peer->context, why);
    peer->finished = true;
}

std::vector<uint32_t> SessionHost::Players() const
{
    std::vector<uint32_t> ids;
    std::lock_guard<std::mutex> hold(peersLock_);
    // A player whose link is dead is left out even before its thread has reported it gone.
    for (auto& peer : peers_)
        if (peer->id != 0 && !peer->link.Dead()) ids.push_back(peer->id);
    return ids;
}

bool SessionHost::GetClientInfo(uint32_t id, std::string& name) const
{
    std::lock_guard<std::mutex> hold(peersLock_);
    // Peers still waiting for their hello have id 0, so a lookup of 0 must match nothing. The
    // lookups below keep the same rule.
    for (auto& peer : peers_)
        if (id != 0 && peer->id == id) {
            name = peer->name;
            return true;
        }
    return false;
}

void SessionHost::SetPlayerContext(uint32_t id, void* context)
{
    std::lock_guard<std::mutex> hold(peersLock_);
    for (auto& peer : peers_)
        if (id != 0 && peer->id == id) peer->context = context;
}

void* SessionHost::GetPlayerContext(uint32_t id) const
{
    std::lock_guard<std::mutex> hold(peersLock_);
    for (auto& peer : peers_)
        if (id != 0 && peer->id == id) return peer->context;
    return nullptr;
}

void SessionHost::DropPlayer(uint32_t id)
{
    std::lock_guard<std::mutex> hold(peersLock_);
    for (auto& peer : peers_)
        if (id != 0 && peer->id == id) {
            // Marked before the shutdown so that PeerLoop sees the reason. The call does not wait;
            // OnPlayerDestroyed follows on the peer's thread.
            peer->dropped = true;
            peer->link.Shutdown();
        }
}

bool SessionHost::SendTo(uint32_t id, const void* data, size_t size)
{
    // Id 0 selects every player. The targets are copied so that the sends run without the lock,
    // and the result is true if at least one link took the data.
    std::vector<std::shared_ptr<Peer>> targets;
    {
        std::lock_guard<std::mutex> hold(peersLock_);
        for (auto& peer : peers_)
            if (peer->id != 0 && (id == 0 || peer->id == id)) targets.push_back(peer);
    }
    bool any = false;
    for (auto& peer : targets) any |= peer->link.Send(kFrameData, data, size);
    return any;
}

}  // namespace session
