#include "platform/session/SessionLink.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace session {

SessionLink::SessionLink(int fd) : fd_(fd), lastHeard_(NowMs()), lastSent_(NowMs()) {}

SessionLink::~SessionLink() { CloseSocket(fd_); }

bool SessionLink::Send(FrameKind kind, const void* payload, size_t size)
{
    if (dead_) return false;
    std::lock_guard<std::mutex> hold(sendLock_);
    if (!WriteFrame(fd_, kind, payload, size)) {
        Shutdown();
        return false;
    }
    lastSent_ = NowMs();
    bytesSent_ += 5 + size;
    return true;
}

void SessionLink::Shutdown()
{
    dead_ = true;
    ShutdownSocket(fd_);
}

bool SessionLink::Pump(const FrameHandler& handler)
{
    if (dead_) return false;
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, kPollMs);
    int64_t now = NowMs();
    if (ready > 0) {
        uint8_t chunk[4096];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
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
        if (inbox_.size() - at - 4 < body) break;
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
    if (now - lastSent_ >= kHeartbeatSendMs) Send(kFrameHeartbeat, nullptr, 0);
    return !dead_;
}

}  // namespace session
