#include "tests/support/DisplayLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

DisplayLock::DisplayLock()
{
    const char* display = getenv("DISPLAY");
    std::string path = "/tmp/dunaveer-display-" + std::to_string(getuid()) + "-" + (display ? display : "none") + ".lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
}

DisplayLock::~DisplayLock()
{
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
}
