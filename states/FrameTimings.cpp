/*
 * Charges the time between successive marks to fields of the installed record.
 */
#include "states/FrameTimings.h"

#include "platform/Clock.h"

FrameTimings* g_FrameTimings = nullptr;

FrameTimer::FrameTimer()
{
    if (g_FrameTimings) last_ = ReadPerformanceCounter();
}

void FrameTimer::Mark(double FrameTimings::*field)
{
    if (!g_FrameTimings) return;
    const unsigned long long now = ReadPerformanceCounter();
    g_FrameTimings->*field += static_cast<double>(now - last_) / static_cast<double>(PerformanceFrequency());
    // Moving the mark forward keeps an interval from being counted twice.
    last_ = now;
}
