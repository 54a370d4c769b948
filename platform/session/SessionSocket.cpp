/*
 * Wraps the POSIX socket calls behind plain descriptors, with -1 for failure. The functions that
 * open sockets share MakeAddress and close a half-prepared descriptor before failing, so the
 * caller owns only what is returned. No state is kept between calls.
 */
#include "platform/session/SessionSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace session {

namespace {

// Accepts numeric IPv4 only; a host name such as "localhost" makes inet_pton fail. An empty
// address becomes the wildcard.
bool MakeAddress(const std::string& address, uint16_t port, sockaddr_in& out)
{
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    if (address.empty()) {
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return inet_pton(AF_INET, address.c_str(), &out.sin_addr) == 1;
}

}  // namespace

void TuneConnection(int fd)
{
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int64_t NowMs()
{
    using namespace std::chrono;
    // steady_clock never jumps with the wall clock, so differences are usable as timeouts; the
    // absolute value means nothing elsewhere.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int ListenTcp(const std::string& address, uint16_t port)
{
    sockaddr_in sa;
    if (!MakeAddress(address, port, sa)) return -1;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
    // Lets a restarted host bind again while old connections on the port linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int ConnectTcp(const std::string& address, uint16_t port, int timeoutMs)
{
    sockaddr_in sa;
    if (!MakeAddress(address, port, sa)) return -1;
    // Non-blocking so that connect returns at once and poll can bound the wait by timeoutMs.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    int rc = connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, timeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            // Writability only says the attempt has ended; SO_ERROR tells whether it succeeded. On
            // a timeout this is skipped and rc stays non-zero, so the socket is closed below.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            rc = error == 0 ? 0 : -1;
        }
    }
    if (rc != 0) {
        close(fd);
        return -1;
    }
    // Back to blocking mode, which WriteFrame relies on: it treats EAGAIN as a failure.
    // SessionLink passes MSG_DONTWAIT for itself.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    TuneConnection(fd);
    return fd;
}

int BindUdp(const std::string& address, uint16_t port)
{
    sockaddr_in sa;
    if (!MakeAddress(address, port, sa)) return -1;
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Without this the system refuses sends to a broadcast address.
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void CloseSocket(int fd)
{
    if (fd >= 0) close(fd);
}

void ShutdownSocket(int fd)
{
    // Unlike close, this wakes a thread polling the socket and keeps the descriptor number from
    // being reused meanwhile.
    if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

bool WriteFrame(int fd, FrameKind kind, const void* payload, size_t size)
{
    if (fd < 0 || size + 1 > kMaxFrameBody) return false;
    std::vector<uint8_t> frame(5 + size);
    uint32_t body = static_cast<uint32_t>(size + 1);
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(body >> (8 * i));
    frame[4] = kind;
    if (size) std::memcpy(frame.data() + 5, payload, size);
    size_t sent = 0;
    while (sent < frame.size()) {
        // send may take only part of the frame, hence the loop. MSG_NOSIGNAL turns a broken
        // connection into an error return instead of SIGPIPE.
        ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

uint16_t LocalPort(int fd)
{
    sockaddr_in sa;
    socklen_t length = sizeof sa;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &length) != 0) return 0;
    // Useful after binding port 0, when the system picks the number; a failed lookup gives 0.
    return ntohs(sa.sin_port);
}

}  // namespace session
