// Keeps a display that does not wait for its vertical blank from drawing frames as
// fast as the processor allows: when a swap returns at once, the rest of the
// display mode's frame is slept, through the clock layer.
#pragma once
#include <cstdint>

class FramePacer {
public:
    // After a swap that began at swapStart (performance counter) on a display of
    // refreshHz (0 or less: 60).
    void AfterSwap(uint64_t swapStart, int refreshHz);
    // Forgets the previous frame, so that the next one never waits.
    void Reset() { lastPresent_ = 0; }

private:
    uint64_t lastPresent_ = 0;
};

extern FramePacer g_FramePacer;
