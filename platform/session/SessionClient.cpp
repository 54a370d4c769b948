/*
 * Runs the search and the connection on a thread each, and reports both through the handler, which
 * must be set before either starts. The connection thread publishes its link in link_ under
 * linkLock_, from where Send, Close and BytesReceived pick it up. The flags searching_ and
 * stopping_ ask the threads to end, while connected_ opens Send once the host has accepted.
 * Handler calls run on these threads, so a handler must not call the method that joins its own
 * thread.
 */
#include "platform/session/SessionClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>

#include "platform/session/SessionLink.h"
#include "platform/session/SessionSocket.h"

namespace session {

namespace {
constexpr int kConnectTimeoutMs = 3000;
constexpr int kAcceptTimeoutMs = 5000;
}  // namespace

SessionClient::~SessionClient() { Close(); }

bool SessionClient::StartSearch(const std::string& address, uint16_t port, const Guid& application)
{
    if (searching_ || !handler_) return false;
    // A search that ended by itself, for instance on an invalid address, leaves its thread
    // joinable, and assigning over a joinable std::thread terminates the program.
    if (searchThread_.joinable()) searchThread_.join();
    searching_ = true;
    searchThread_ = std::thread([this, address, port, application] { SearchLoop(address, port, application); });
    return true;
}

void SessionClient::StopSearch()
{
    searching_ = false;
    if (searchThread_.joinable()) searchThread_.join();
}

void SessionClient::SearchLoop(std::string address, uint16_t port, Guid application)
{
    int fd = BindUdp("", 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    bool valid = fd >= 0 && inet_pton(AF_INET, address.c_str(), &target.sin_addr) == 1;
    auto query = EncodeQuery(application);
    // Set one interval back so that the first pass sends at once: at now = 10, 10 + 1500 reaches
    // the interval.
    int64_t lastQuery = -kQueryIntervalMs;
    while (valid && searching_) {
        int64_t now = NowMs();
        if (now - lastQuery >= kQueryIntervalMs) {
            sendto(fd, query.data(), query.size(), 0, reinterpret_cast<sockaddr*>(&target), sizeof target);
            lastQuery = now;
        }
        pollfd p{fd, POLLIN, 0};
        // A timeout or error goes back to the loop head, where searching_ is checked and a due
        // query is sent.
        if (poll(&p, 1, kPollMs) <= 0) continue;
        uint8_t buffer[512];
        sockaddr_in from;
        socklen_t length = sizeof from;
        ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        FoundHost found;
        if (n <= 0 || !DecodeAnswer(buffer, static_cast<size_t>(n), application, found.answer)) continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        // The address comes from the datagram's sender, as the answer itself carries only a port.
        found.address = text;
        // Answers do not say which query they belong to, so the time is counted from the latest
        // one.
        found.latencyMs = static_cast<uint32_t>(NowMs() - lastQuery);
        // A host that answers each query is reported each time; its instance id stays the same
        // while it hosts, so the handler can recognise repeats.
        handler_->OnHostFound(found);
    }
    CloseSocket(fd);
    // Reached for an invalid address too, so each started search ends with OnSearchEnded, and with
    // Searching already false by then.
    searching_ = false;
    handler_->OnSearchEnded();
}

bool SessionClient::Connect(const std::string& address, uint16_t port, const std::string& playerName)
{
    if (!handler_ || connected_) return false;
    if (connectionThread_.joinable()) connectionThread_.join();  // an attempt that failed
    stopping_ = false;
    connectionThread_ = std::thread([this, address, port, playerName] { ConnectionLoop(address, port, playerName); });
    return true;
}

void SessionClient::ConnectionLoop(std::string address, uint16_t port, std::string playerName)
{
    int fd = ConnectTcp(address, port, kConnectTimeoutMs);
    if (fd < 0) {
        handler_->OnConnectComplete(false, 0);
        return;
    }
    auto link = std::make_shared<SessionLink>(fd);
    {
        // From here Close can shut the link down, even while the host has not yet accepted.
        std::lock_guard<std::mutex> hold(linkLock_);
        link_ = link;
    }
    // With its terminator the name takes at most 260 bytes, and the host reads at most 259
    // characters of it.
    std::string name = playerName.substr(0, 259);
    link->Send(kFrameHello, name.c_str(), name.size() + 1);
    bool accepted = false;
    int64_t started = NowMs();
    auto onFrame = [&](FrameKind kind, const uint8_t* body, size_t size) {
        if (!accepted) {
            // The first frame must be the host's accept with a four-byte id, low byte first: 01 02
            // 00 00 is 513. Id 0 is refused because it stands for no player.
            if (kind != kFrameAccept || size != 4) return false;
            uint32_t id = 0;
            for (int i = 0; i < 4; ++i) id |= static_cast<uint32_t>(body[i]) << (8 * i);
            if (id == 0) return false;
            accepted = true;
            // Set before the callback so that the handler can already call Send from inside
            // OnConnectComplete.
            connected_ = true;
            handler_->OnConnectComplete(true, id);
            return true;
        }
        if (kind != kFrameData) return false;
        handler_->OnReceive(body, size);
        return true;
    };
    while (!stopping_ && link->Pump(onFrame)) {
        // The time limit covers only the wait for the accept; an accepted connection may stay
        // silent longer.
        if (!accepted && NowMs() - started > kAcceptTimeoutMs) break;
    }
    link->Shutdown();
    connected_ = false;
    // Each attempt that was not accepted reports a failed connect, and each accepted one reports
    // its end here, also when Close ended it.
    if (accepted)
        handler_->OnSessionTerminated();
    else
        handler_->OnConnectComplete(false, 0);
}

bool SessionClient::Send(const void* data, size_t size)
{
    std::shared_ptr<SessionLink> link;
    {
        // The lock is held only to copy the pointer. The copy keeps the link alive during the send
        // even if Close resets link_ meanwhile.
        std::lock_guard<std::mutex> hold(linkLock_);
        link = link_;
    }
    return link && connected_ && link->Send(kFrameData, data, size);
}

void SessionClient::Close()
{
    StopSearch();
    std::shared_ptr<SessionLink> link;
    {
        std::lock_guard<std::mutex> hold(linkLock_);
        link = link_;
    }
    // The host tells a player who leaves from one whose link failed by this frame.
    if (link && connected_ && link->Send(kFrameLeave, nullptr, 0)) link->Flush(kLeaveFlushMs);
    // Set only after the leave frame had its time to go out, because ConnectionLoop shuts the link
    // down once it sees this flag.
    stopping_ = true;
    {
        std::lock_guard<std::mutex> hold(linkLock_);
        // Looks at link_ again instead of the copy, since the connection thread may have published
        // a link in between.
        if (link_) link_->Shutdown();
    }
    // Joined without linkLock_, which ConnectionLoop needs to publish its link; holding it here
    // could block both threads.
    if (connectionThread_.joinable()) connectionThread_.join();
    std::lock_guard<std::mutex> hold(linkLock_);
    link_.reset();
}

uint64_t SessionClient::BytesReceived()
{
    std::lock_guard<std::mutex> hold(linkLock_);
    return link_ ? link_->BytesReceived() : 0;
}

}  // namespace session
