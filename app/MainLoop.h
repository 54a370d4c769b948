// The main loop: one window message per turn, or, when none waits, one frame of
// the game timed by the performance counter. In the background without a network
// session no frame runs and no game time passes. SIGINT or SIGTERM ends it.
#pragma once
#include <cstdint>

class MainLoop {
public:
    MainLoop();

    // One turn of the loop.
    void Turn();
    bool Running() const { return running_; }
    int ExitCode() const { return exitCode_; }

    // Whether the game window is the foreground window; tests replace it.
    bool (*isForeground)();

private:
    bool running_ = true;
    int exitCode_ = 0;
    uint64_t frequency_ = 1;
    uint64_t lastCounter_ = 0;
    bool desktopRestored_ = false;
};
