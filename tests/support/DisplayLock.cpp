/*
 * Points DISPLAY at a freshly started Xvfb, or else holds an exclusive file lock for the display
 * in use. The constructor settles on one of the two and records it in server_ or fd_, from which
 * the destructor knows what to undo. The object must exist before the test opens its window and
 * outlive it.
 */
#include "tests/support/DisplayLock.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

DisplayLock::DisplayLock()
{
    if (const char* display = getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = display;
    }
    if (!StartPrivateServer()) LockSharedDisplay();
}

DisplayLock::~DisplayLock()
{
    if (server_ > 0) {
        kill(server_, SIGTERM);
        // Reaps the server, so that no zombie stays behind and it has exited before DISPLAY goes
        // back.
        waitpid(server_, nullptr, 0);
        if (hadDisplay_)
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    if (fd_ >= 0) {
        flock(fd_, LOCK_UN);
        close(fd_);
    }
}

// Xvfb tells the display number it chose on the descriptor given to -displayfd.
bool DisplayLock::StartPrivateServer()
{
    if (!hadDisplay_) return false;  // no X at all: the test finds that out itself
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        // The write end has no close-on-exec flag, so Xvfb inherits it under this same number.
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without this close the parent would hold a write end itself, and read would not see the end
    // of the pipe when Xvfb fails to start.
    close(pipeFds[1]);
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Waits up to 10 seconds for each byte. "57" and a line feed give DISPLAY ":57"; a timeout or
    // an early exit before any digit leaves number empty.
    while (poll(&readable, 1, 10000) > 0) {
        char c;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return false;
    }
    server_ = child;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

void DisplayLock::LockSharedDisplay()
{
    const char* display = getenv("DISPLAY");
    // One lock file per user and display, so only tests that share both wait for each other.
    std::string path =
        "/tmp/dunaveer-display-" + std::to_string(getuid()) + "-" + (display ? display : "none") + ".lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
}
