// One TCP connection of a session: whole frames out from any thread, frames in on the
// connection's own reader thread in the order sent, a heartbeat both ways so that a
// dead link is noticed within kLinkDeadMs.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/session/SessionSocket.h"

namespace session {

class SessionLink {
public:
    // Returns false to close the link (a frame the owner refuses).
    using FrameHandler = std::function<bool(FrameKind kind, const uint8_t* body, size_t size)>;

    explicit SessionLink(int fd);
    ~SessionLink();
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // Any thread. A failed write closes the link.
    bool Send(FrameKind kind, const void* payload, size_t size);
    // Reader thread: waits up to kPollMs, hands over every whole frame, sends the
    // heartbeat when due. False once the link is dead (closed, broken, a frame over
    // kMaxFrameBody or of length 0, or nothing heard for kLinkDeadMs).
    bool Pump(const FrameHandler& handler);
    // Any thread: wakes the reader, which then reports the link dead.
    void Shutdown();
    bool Dead() const { return dead_; }
    // Bytes on the wire, frame headers included.
    uint64_t BytesSent() const { return bytesSent_; }
    uint64_t BytesReceived() const { return bytesReceived_; }

private:
    int fd_;
    std::mutex sendLock_;
    std::vector<uint8_t> inbox_;
    int64_t lastHeard_;
    std::atomic<int64_t> lastSent_;
    std::atomic<bool> dead_{false};
    std::atomic<uint64_t> bytesSent_{0};
    std::atomic<uint64_t> bytesReceived_{0};
};

}  // namespace session
