// Keeps tests that show windows from running beside each other on one X server:
// a shown window can take the input focus, and the game runs frames only while its
// window has it. Hold one for as long as the test's windows are shown.
#pragma once

class DisplayLock {
public:
    DisplayLock();
    ~DisplayLock();
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

private:
    int fd_ = -1;
};
