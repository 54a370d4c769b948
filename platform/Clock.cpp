/*
 * Forwards time reads and sleeping to the installed source, by default a steady clock that never
 * runs backwards.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {

class SteadyClock : public ClockSource {
public:
    uint64_t Counter() override
    {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch()).count());
    }
    // Matches Counter, which counts nanoseconds.
    uint64_t Frequency() override { return 1000000000ull; }
    // Wraps to 0 after 2^32 milliseconds, about 49.7 days, so measure spans by unsigned
    // subtraction.
    uint32_t TickCount() override { return static_cast<uint32_t>(Counter() / 1000000ull); }
    void Sleep(uint32_t milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

SteadyClock g_SteadyClock;
ClockSource* g_Clock = &g_SteadyClock;

}  // namespace

// Only the pointer is kept; the source must outlive its use.
void SetClockSource(ClockSource* source) { g_Clock = source ? source : &g_SteadyClock; }
uint64_t ReadPerformanceCounter() { return g_Clock->Counter(); }
uint64_t PerformanceFrequency() { return g_Clock->Frequency(); }
uint32_t GetTickCount() { return g_Clock->TickCount(); }
void SleepMilliseconds(uint32_t milliseconds) { g_Clock->Sleep(milliseconds); }
