// What the sound device asks of a sound: its buffer, the size of its stream
// segments, starting it and refilling the segment just played.
#pragma once
#include <cstdint>

#include "platform/AudioBuffer.h"

constexpr uint32_t kStreamSegments = 3;

class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Plays the buffer; loops: passes of a stream, -1 for ever.
    virtual void Start(int8_t loops, bool fade) = 0;
    // Refills the segment just played (the sound thread calls it under the stream
    // lock); false when nothing was written.
    virtual bool Refill() = 0;

    AudioBuffer* buffer = nullptr;
    uint32_t segmentBytes = 0;
};
