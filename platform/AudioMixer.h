// The game's software mixer: it owns the sound buffers and adds the playing ones
// into 16-bit stereo output at its own rate, converting each buffer's format and
// rate. The audio output pulls from it; tests call Mix themselves, which makes the
// mixer's clock a virtual one.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioBuffer.h"

class AudioMixer {
public:
    explicit AudioMixer(uint32_t outputRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Buffers; null for a format the mixer cannot play.
    AudioBuffer* CreateBuffer(const AudioFormat& format, uint32_t bytes);
    void DestroyBuffer(AudioBuffer* buffer);

    // Output: the next frames as interleaved left/right samples.
    void Mix(int16_t* stereo, int frames);
    uint32_t OutputRate() const { return outputRate_; }

private:
    std::mutex lock_;
    uint32_t outputRate_;
    std::vector<std::unique_ptr<AudioBuffer>> buffers_;
    std::vector<float> sum_;
};
