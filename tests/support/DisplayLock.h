// Gives a test that shows windows an X server of its own for as long as it holds one,
// so that its windows never take the input focus from another test's: the game runs
// frames only while its window has the focus. Where no private server can be started
// it waits its turn on the shared display instead.
#pragma once
#include <string>
#include <sys/types.h>

class DisplayLock {
public:
    DisplayLock();
    ~DisplayLock();
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

private:
    bool StartPrivateServer();
    void LockSharedDisplay();

    pid_t server_ = -1;
    int fd_ = -1;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};
