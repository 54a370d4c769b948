/*
 * Owns the buffers and sums them into clipped 16-bit stereo. One mutex, handed to each buffer,
 * covers the list, the sounds and the sum, so creating or destroying a buffer waits for a running
 * Mix.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

// MixInto divides by the rate, so zero must not get through.
AudioMixer::AudioMixer(uint32_t outputRate) : outputRate_(outputRate ? outputRate : 44100) {}

AudioMixer::~AudioMixer() = default;

AudioBuffer* AudioMixer::CreateBuffer(const AudioFormat& format, uint32_t bytes)
{
    bool channelsOk = format.channels == 1 || format.channels == 2;
    bool bitsOk = format.bitsPerSample == 8 || format.bitsPerSample == 16;
    // blockAlign must be the exact frame size, 2 * 16 / 8 = 4 for 16-bit stereo, since buffers
    // step and divide by it.
    if (!channelsOk || !bitsOk || format.samplesPerSecond == 0 ||
        format.blockAlign != format.channels * format.bitsPerSample / 8)
        return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    buffers_.push_back(std::make_unique<AudioBuffer>(lock_, format, bytes));
    return buffers_.back().get();
}

void AudioMixer::DestroyBuffer(AudioBuffer* buffer)
{
    std::lock_guard<std::mutex> guard(lock_);
    auto found = std::find_if(buffers_.begin(), buffers_.end(),
                              [buffer](const std::unique_ptr<AudioBuffer>& owned) { return owned.get() == buffer; });
    if (found != buffers_.end()) buffers_.erase(found);
}

void AudioMixer::Mix(int16_t* stereo, int frames)
{
    if (frames <= 0) return;
    std::lock_guard<std::mutex> guard(lock_);
    sum_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (const std::unique_ptr<AudioBuffer>& buffer : buffers_) buffer->MixInto(sum_.data(), frames, outputRate_);
    for (size_t i = 0; i < sum_.size(); ++i) {
        // Clipping waits until everything is added: two samples of 0.75 make 49152, which becomes
        // 32767.
        float value = std::nearbyint(sum_[i] * 32768.0f);
        stereo[i] = static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
    }
}
