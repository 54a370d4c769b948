// The few socket calls the session layer makes, in one place: loopback-or-LAN TCP and
// UDP sockets, whole-frame writes, and a monotonic millisecond
// clock for heartbeats. Only the session layer includes this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace session {

// Frame layout on a connection: uint32 body length (little-endian), then the body,
// whose first byte is a FrameKind.
enum FrameKind : uint8_t {
    kFrameHello = 1,      // client -> host: the player's name
    kFrameAccept = 2,     // host -> client: the client's player id (uint32)
    kFrameData = 3,       // a game message
    kFrameHeartbeat = 4,  // keeps the link alive; carries nothing
    kFrameLeave = 5,      // client -> host: the player leaves; the last frame of the link
};

constexpr uint32_t kMaxFrameBody = 4096;
constexpr int kHeartbeatSendMs = 800;
constexpr int kLinkDeadMs = 3000;
constexpr int kHelloTimeoutMs = 3000;
constexpr int kPollMs = 100;
constexpr int kLeaveFlushMs = 200;  // a leaving client's last frames, written before it closes
constexpr uint16_t kDefaultPort = 6000;

int64_t NowMs();
// -1 on failure. The address is a dotted IPv4 address.
int ListenTcp(const std::string& address, uint16_t port);
int ConnectTcp(const std::string& address, uint16_t port, int timeoutMs);
int BindUdp(const std::string& address, uint16_t port);
// Small frames go out at once (no coalescing delay).
void TuneConnection(int fd);
void CloseSocket(int fd);
void ShutdownSocket(int fd);
// Writes the frame whole (header and body) or fails, waiting as long as the peer
// takes; only for hand-made peers in tests, the session's links never wait.
bool WriteFrame(int fd, FrameKind kind, const void* payload, size_t size);
// The port a bound socket listens on.
uint16_t LocalPort(int fd);

}  // namespace session
