// One sound buffer of the mixer, in a WAV file's own PCM format: written through
// Lock/Unlock, played once or looping from a play cursor measured in bytes, with a
// volume in hundredths of a decibel and notification positions that signal an
// event when the cursor passes them. Every member may be called from any thread.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioEvent.h"

struct AudioFormat {
    uint16_t channels = 1;           // 1 or 2
    uint32_t samplesPerSecond = 22050;
    uint16_t bitsPerSample = 16;     // 8 (unsigned) or 16 (signed)
    uint16_t blockAlign = 2;         // bytes per frame
};

constexpr int32_t kAudioVolumeSilent = -10000;
constexpr int32_t kAudioVolumeFull = 0;

struct AudioNotification {
    uint32_t position = 0;
    std::shared_ptr<AudioEvent> event;
};

class AudioMixer;

class AudioBuffer {
public:
    AudioBuffer(std::mutex& mixerLock, const AudioFormat& format, uint32_t bytes);

    // Writing: a range of bytes that may wrap past the end (then in two parts).
    // The parts stay valid until Unlock, which makes them audible; one lock at a time.
    bool Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* size1, void** part2, uint32_t* size2);
    void Unlock();

    // Playing
    void Play(bool looping);
    void Stop();
    void SetCurrentPosition(uint32_t position);
    uint32_t GetCurrentPosition() const;
    bool IsPlaying() const;
    void SetVolume(int32_t hundredthsOfDecibel);
    int32_t Volume() const;
    bool SetNotificationPositions(const AudioNotification* notifications, int count);

    // Queries
    uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
    const AudioFormat& Format() const { return format_; }
    std::vector<uint32_t> NotificationPositions() const;

private:
    friend class AudioMixer;
    // Adds this buffer's next frames into a stereo sum; called with the mixer lock held.
    void MixInto(float* stereo, int frames, uint32_t outputRate);
    void SampleAt(uint32_t frame, float& left, float& right) const;
    void SignalPassed(uint32_t fromFrame, uint64_t framesPassed);

    std::mutex& lock_;
    AudioFormat format_;
    std::vector<uint8_t> data_;
    std::vector<uint8_t> staging_;
    uint32_t lockOffset_ = 0;
    bool locked_ = false;
    bool playing_ = false;
    bool looping_ = false;
    uint64_t position_ = 0;   // frames, 32.32 fixed point
    int32_t volume_ = kAudioVolumeFull;
    float gain_ = 1.0f;
    std::vector<AudioNotification> notifications_;
};
