// One TCP connection of a session: whole frames out from any thread without waiting,
// written by the connection's own reader thread in the order sent; frames in on that
// thread in the order sent; a heartbeat both ways so that a dead link is noticed
// within kLinkDeadMs.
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
    // A peer that lets this much of our output pile up unread is cut off.
    static constexpr size_t kMaxQueuedBytes = 256 * 1024;

    explicit SessionLink(int fd);
    ~SessionLink();
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // Any thread; never waits on the peer. Queues the frame and wakes the reader
    // thread, which writes it. A frame that would take the queue past
    // kMaxQueuedBytes shuts the link down instead.
    bool Send(FrameKind kind, const void* payload, size_t size);
    // Reader thread: waits up to kPollMs, writes what is queued as far as the peer
    // takes it, hands over every whole frame, sends the heartbeat when due. False
    // once the link is dead (closed, broken, a frame over kMaxFrameBody or of
    // length 0, its queue overflowed, or nothing heard for kLinkDeadMs).
    bool Pump(const FrameHandler& handler);
    // For a link that nobody pumps: writes the queue out, waiting up to timeoutMs
    // for the peer to take it; reads nothing. False when it did not all go.
    bool Flush(int timeoutMs);
    // Any thread: wakes the reader, which then reports the link dead.
    void Shutdown();
    bool Dead() const { return dead_; }
    // Bytes on the wire, frame headers included.
    uint64_t BytesSent() const { return bytesSent_; }
    uint64_t BytesReceived() const { return bytesReceived_; }
    size_t QueuedBytes();

private:
    // Writes what the socket takes now; false when the socket failed.
    bool WriteQueued();

    int fd_;
    int wakeFd_;
    std::mutex sendLock_;
    std::vector<uint8_t> outbox_;
    std::vector<uint8_t> inbox_;
    int64_t lastHeard_;
    std::atomic<int64_t> lastSent_;
    std::atomic<bool> dead_{false};
    std::atomic<uint64_t> bytesSent_{0};
    std::atomic<uint64_t> bytesReceived_{0};
};

}  // namespace session
