#include "shell/display/FramePacer.h"

#include "platform/Clock.h"

FramePacer g_FramePacer;

namespace {

constexpr int kDefaultRefreshHz = 60;

}  // namespace

void FramePacer::AfterSwap(uint64_t swapStart, int refreshHz)
{
    const uint64_t frequency = PerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(refreshHz > 0 ? refreshHz : kDefaultRefreshHz);
    const uint64_t now = ReadPerformanceCounter();
    // A swap that waited for the vertical blank took a good part of the frame; one
    // that came back within a quarter of it did not wait.
    const bool returnedAtOnce = now - swapStart < period / 4;
    if (lastPresent_ != 0 && returnedAtOnce && now - lastPresent_ < period) {
        const uint64_t milliseconds = (period - (now - lastPresent_)) * 1000 / frequency;
        if (milliseconds > 0) SleepMilliseconds(static_cast<uint32_t>(milliseconds));
    }
    lastPresent_ = ReadPerformanceCounter();
}
