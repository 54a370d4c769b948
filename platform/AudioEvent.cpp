/*
 * Sets and takes event flags under one shared lock. Signal raises a flag and wakes the waiters;
 * Consume or a finished wait clears it.
 */
#include "platform/AudioEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// One lock for all events keeps waiting on any of several simple.
std::mutex g_EventLock;
std::condition_variable g_EventSignalled;

}  // namespace

void AudioEvent::Signal()
{
    {
        std::lock_guard<std::mutex> lock(g_EventLock);
        signalled_ = true;
    }
    // All waiters share this condition, so each must wake to check its own events.
    g_EventSignalled.notify_all();
}

bool AudioEvent::Consume()
{
    std::lock_guard<std::mutex> lock(g_EventLock);
    bool was = signalled_;
    signalled_ = false;
    return was;
}

int WaitForAudioEvents(AudioEvent* const* events, int count, uint32_t timeoutMilliseconds)
{
    std::unique_lock<std::mutex> lock(g_EventLock);
    int found = -1;
    auto anySignalled = [&] {
        for (int i = 0; i < count; ++i) {
            // Null entries are skipped, and the lowest signalled index wins; the others stay
            // signalled for the next call.
            if (events[i] && events[i]->signalled_) {
                found = i;
                return true;
            }
        }
        return false;
    };
    // The check also runs before sleeping, so an earlier signal is not missed.
    if (!g_EventSignalled.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), anySignalled)) return -1;
    events[found]->signalled_ = false;
    return found;
}
