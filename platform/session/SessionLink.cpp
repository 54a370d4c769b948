/*
 * Carries frames over one TCP connection without making senders wait. Send, from any thread,
 * appends to outbox_ under sendLock_ and signals an eventfd; the thread looping on Pump wakes from
 * poll, receives into inbox_, hands over whole frames and writes the queue. inbox_ and lastHeard_
 * need no lock because only Pump touches them after construction. Shutdown sets dead_, which is
 * never cleared.
 */
#include "platform/session/SessionLink.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace session {

SessionLink::SessionLink(int fd)
    : fd_(fd), wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), lastHeard_(NowMs()), lastSent_(NowMs())
{}

SessionLink::~SessionLink()
{
    // Both descriptors go here and nowhere earlier, so no other thread may still be inside Send or
    // Pump.
    CloseSocket(fd_);
    if (wakeFd_ >= 0) close(wakeFd_);
}

bool SessionLink::Send(FrameKind kind, const void* payload, size_t size)
{
    // The kind byte counts toward the body, so the largest payload is 4095 bytes.
    if (dead_ || size + 1 > kMaxFrameBody) return false;
    {
        std::lock_guard<std::mutex> hold(sendLock_);
        // The 5 is the length field plus the kind byte. Shutdown is called with sendLock_ held, so
        // it must not take that lock.
        if (outbox_.size() + 5 + size > kMaxQueuedBytes) {
            Shutdown();
            return false;
        }
        uint32_t body = static_cast<uint32_t>(size + 1);
        // Low byte first: a 300-byte payload has body 301 (0x12D) and goes out as 2D 01 00 00.
        for (int i = 0; i < 4; ++i) outbox_.push_back(static_cast<uint8_t>(body >> (8 * i)));
        outbox_.push_back(kind);
        const uint8_t* bytes = static_cast<const uint8_t*>(payload);
        if (size) outbox_.insert(outbox_.end(), bytes, bytes + size);
    }
    // Stamped when queued, not when written; any frame therefore postpones the next heartbeat.
    lastSent_ = NowMs();
    if (wakeFd_ >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
    }
    return true;
}

void SessionLink::Shutdown()
{
    // Set before the socket is shut, so a thread woken by the hang-up already finds the link dead.
    dead_ = true;
    ShutdownSocket(fd_);
}

size_t SessionLink::QueuedBytes()
{
    std::lock_guard<std::mutex> hold(sendLock_);
    return outbox_.size();
}

bool SessionLink::WriteQueued()
{
    std::lock_guard<std::mutex> hold(sendLock_);
    size_t sent = 0;
    while (sent < outbox_.size()) {
        ssize_t n = send(fd_, outbox_.data() + sent, outbox_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    // Unsent bytes stay in front: if 600 of 1000 are taken, the next call resumes at byte 600,
    // even in mid-frame.
    outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(sent));
    bytesSent_ += sent;
    return true;
}

bool SessionLink::Flush(int timeoutMs)
{
    int64_t end = NowMs() + timeoutMs;
    while (!dead_) {
        if (!WriteQueued()) {
            Shutdown();
            return false;
        }
        if (QueuedBytes() == 0) return true;
        int64_t left = end - NowMs();
        if (left <= 0) return false;
        pollfd p{fd_, POLLOUT, 0};
        // Waiting in slices of at most kPollMs lets the loop notice a Shutdown from another
        // thread.
        poll(&p, 1, static_cast<int>(left < kPollMs ? left : kPollMs));
    }
    return false;
}

bool SessionLink::Pump(const FrameHandler& handler)
{
    if (dead_) return false;
    // POLLOUT is asked for only with bytes queued; an idle socket is nearly always writable and
    // would make poll return at once.
    pollfd p[2] = {{fd_, static_cast<short>(POLLIN | (QueuedBytes() ? POLLOUT : 0)), 0}, {wakeFd_, POLLIN, 0}};
    int ready = poll(p, wakeFd_ >= 0 ? 2 : 1, kPollMs);
    int64_t now = NowMs();
    if (ready > 0 && (p[1].revents & POLLIN)) {
        uint64_t count;
        // Reading resets the eventfd counter; left set, it would end every later poll immediately.
        // Several Sends may share one wake.
        [[maybe_unused]] ssize_t n = read(wakeFd_, &count, sizeof count);
    }
    if (ready > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
        uint8_t chunk[4096];
        ssize_t n = recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            Shutdown();
            return false;
        }
        if (n > 0) {
            inbox_.insert(inbox_.end(), chunk, chunk + n);
            bytesReceived_ += static_cast<uint64_t>(n);
            lastHeard_ = now;
        }
    }
    size_t at = 0;
    while (inbox_.size() - at >= 4) {
        uint32_t body = 0;
        for (int i = 0; i < 4; ++i) body |= static_cast<uint32_t>(inbox_[at + i]) << (8 * i);
        if (body == 0 || body > kMaxFrameBody) {
            Shutdown();
            return false;
        }
        // The frame is incomplete: at stays on its header until a later Pump brings the rest.
        if (inbox_.size() - at - 4 < body) break;
        // Points into inbox_, so the handler must copy whatever it keeps after returning.
        const uint8_t* frame = inbox_.data() + at + 4;
        at += 4 + body;
        if (frame[0] != kFrameHeartbeat && !handler(static_cast<FrameKind>(frame[0]), frame + 1, body - 1)) {
            Shutdown();
            return false;
        }
        if (dead_) return false;
    }
    inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(at));
    if (now - lastHeard_ > kLinkDeadMs) {
        Shutdown();
        return false;
    }
    // Heartbeats every 800 ms or so leave room for a few late ones before the 3000 ms limit.
    if (now - lastSent_ >= kHeartbeatSendMs) Send(kFrameHeartbeat, nullptr, 0);
    if (!WriteQueued()) Shutdown();
    return !dead_;
}

}  // namespace session
