// A clock that moves only with the simulation: installed while it lives, it gives the
// tick count and counter of the simulated time, so that timed stamina changes and
// reseeds from the tick count repeat from run to run.
#pragma once
#include <cstdint>

#include "platform/Clock.h"

class SteppedClock : public ClockSource {
public:
    SteppedClock() { SetClockSource(this); }
    ~SteppedClock() override { SetClockSource(nullptr); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    void Advance(float seconds) { microseconds += static_cast<uint64_t>(seconds * 1e6f); }

    uint64_t Counter() override { return microseconds; }
    uint64_t Frequency() override { return 1000000; }
    uint32_t TickCount() override { return static_cast<uint32_t>(microseconds / 1000); }
    void Sleep(uint32_t milliseconds) override { microseconds += uint64_t{milliseconds} * 1000; }

    uint64_t microseconds = 1000000;
};
