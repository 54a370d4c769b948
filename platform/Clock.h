// Time as the game reads it: a high-resolution counter with its frequency, a
// millisecond tick count and sleeping. Tests install a ClockSource of their own.
#pragma once
#include <cstdint>

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual uint64_t Counter() = 0;    // the performance counter
    virtual uint64_t Frequency() = 0;  // counts per second
    virtual uint32_t TickCount() = 0;  // milliseconds since some start
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// Null restores the real clock.
void SetClockSource(ClockSource* source);

uint64_t ReadPerformanceCounter();
uint64_t PerformanceFrequency();
uint32_t GetTickCount();
void SleepMilliseconds(uint32_t milliseconds);
