// An auto-reset event that a sound buffer signals when its play cursor passes a
// notification position; the streaming thread waits on several at once.
#pragma once
#include <cstdint>

class AudioEvent {
public:
    void Signal();
    // Takes the signal if there is one (the event resets itself).
    bool Consume();

private:
    friend int WaitForAudioEvents(AudioEvent* const* events, int count, uint32_t timeoutMilliseconds);
    bool signalled_ = false;
};

// Waits until one of the events is signalled or the time has passed; takes that
// event's signal and returns its index, or -1 after the time-out.
int WaitForAudioEvents(AudioEvent* const* events, int count, uint32_t timeoutMilliseconds);
