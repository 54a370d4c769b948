/*
 * Holds PCM bytes and resamples them into the mixer's float stereo sum. Writers fill a staging
 * copy between Lock and Unlock, and MixInto reads only the stored data, moves the cursor, and
 * signals the notifications it passes. The public methods take the mutex shared with the mixer.
 * MixInto and its two helpers must not take it, because their caller already holds it and a
 * std::mutex cannot be locked twice by one thread.
 */
#include "platform/AudioBuffer.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint64_t kFrameOne = 1ull << 32;
constexpr uint64_t kFractionMask = kFrameOne - 1;

}  // namespace

// Filled with silence: 8-bit samples are unsigned with their middle at 128, 16-bit ones are signed
// around 0.
AudioBuffer::AudioBuffer(std::mutex& mixerLock, const AudioFormat& format, uint32_t bytes)
    : lock_(mixerLock), format_(format), data_(bytes, format.bitsPerSample == 8 ? 128 : 0)
{
}

bool AudioBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* size1, void** part2, uint32_t* size2)
{
    std::lock_guard<std::mutex> guard(lock_);
    uint32_t size = Size();
    if (locked_ || bytes == 0 || offset >= size || bytes > size) return false;
    staging_.resize(bytes);
    // With size 100, offset 80 and 50 bytes, the first part is the 20 bytes up to the end and the
    // second the 30 from the start.
    uint32_t first = size - offset < bytes ? size - offset : bytes;
    // Staging begins as a copy of the current sound, so bytes the caller leaves alone go back
    // unchanged.
    memcpy(staging_.data(), data_.data() + offset, first);
    if (first < bytes) memcpy(staging_.data() + first, data_.data(), bytes - first);
    *part1 = staging_.data();
    *size1 = first;
    if (part2) *part2 = first < bytes ? staging_.data() + first : nullptr;
    if (size2) *size2 = bytes - first;
    // A wrapping range needs somewhere to report its second part. locked_ is not yet set, so the
    // caller can simply try again.
    if (first < bytes && (!part2 || !size2)) return false;
    lockOffset_ = offset;
    locked_ = true;
    return true;
}

void AudioBuffer::Unlock()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!locked_) return;
    uint32_t size = Size();
    uint32_t bytes = static_cast<uint32_t>(staging_.size());
    uint32_t first = size - lockOffset_ < bytes ? size - lockOffset_ : bytes;
    memcpy(data_.data() + lockOffset_, staging_.data(), first);
    if (first < bytes) memcpy(data_.data(), staging_.data() + first, bytes - first);
    locked_ = false;
}

void AudioBuffer::Play(bool looping)
{
    std::lock_guard<std::mutex> guard(lock_);
    looping_ = looping;
    // Playback goes on from the current cursor. Data shorter than one frame never starts.
    playing_ = Size() / format_.blockAlign > 0;
}

void AudioBuffer::Stop()
{
    std::lock_guard<std::mutex> guard(lock_);
    playing_ = false;
}

void AudioBuffer::SetCurrentPosition(uint32_t position)
{
    std::lock_guard<std::mutex> guard(lock_);
    // Rounds down to a whole frame: byte 7 with 4-byte frames becomes frame 1 and reads back as 4.
    // A position past the end is ignored.
    if (position < Size()) position_ = static_cast<uint64_t>(position / format_.blockAlign) << 32;
}

uint32_t AudioBuffer::GetCurrentPosition() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<uint32_t>(position_ >> 32) * format_.blockAlign;
}

bool AudioBuffer::IsPlaying() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return playing_;
}

void AudioBuffer::SetVolume(int32_t hundredthsOfDecibel)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (hundredthsOfDecibel < kAudioVolumeSilent) hundredthsOfDecibel = kAudioVolumeSilent;
    if (hundredthsOfDecibel > kAudioVolumeFull) hundredthsOfDecibel = kAudioVolumeFull;
    volume_ = hundredthsOfDecibel;
    // Dividing by 2000 turns hundredths of a decibel into a power of ten, so -2000 gives 0.1. The
    // ends are set apart because the formula would leave the silent volume at 0.00001 instead of
    // 0.
    if (volume_ == kAudioVolumeFull) gain_ = 1.0f;
    else if (volume_ == kAudioVolumeSilent) gain_ = 0.0f;
    else gain_ = static_cast<float>(std::pow(10.0, volume_ / 2000.0));
}

int32_t AudioBuffer::Volume() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return volume_;
}

bool AudioBuffer::SetNotificationPositions(const AudioNotification* notifications, int count)
{
    std::lock_guard<std::mutex> guard(lock_);
    // All entries are checked before the list is replaced, so a refused call keeps the old
    // notifications.
    for (int i = 0; i < count; ++i)
        if (notifications[i].position >= Size() || !notifications[i].event) return false;
    notifications_.assign(notifications, notifications + count);
    return true;
}

std::vector<uint32_t> AudioBuffer::NotificationPositions() const
{
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<uint32_t> positions;
    for (const AudioNotification& notification : notifications_) positions.push_back(notification.position);
    return positions;
}

void AudioBuffer::SampleAt(uint32_t frame, float& left, float& right) const
{
    const uint8_t* p = data_.data() + static_cast<size_t>(frame) * format_.blockAlign;
    auto sample = [&](int channel) {
        // Both widths scale to -1.0 up to just under 1.0; an 8-bit 0 gives -1.0 and 128 gives 0.
        if (format_.bitsPerSample == 8) return (static_cast<int>(p[channel]) - 128) / 128.0f;
        const uint8_t* s = p + channel * 2;
        return static_cast<int16_t>(static_cast<uint16_t>(s[0] | (s[1] << 8))) / 32768.0f;
    };
    left = sample(0);
    right = format_.channels == 2 ? sample(1) : left;
}

void AudioBuffer::SignalPassed(uint32_t fromFrame, uint64_t framesPassed)
{
    uint64_t frames = Size() / format_.blockAlign;
    for (AudioNotification& notification : notifications_) {
        uint64_t frame = notification.position / format_.blockAlign;
        // Distance forward from the old cursor, around the end: from frame 90 of 100, a
        // notification at 5 is 15 away and fires once 16 frames pass. Distance 0 is the frame
        // being left.
        uint64_t distance = (frame + frames - fromFrame) % frames;
        if (framesPassed >= frames || distance < framesPassed) notification.event->Signal();
    }
}

void AudioBuffer::MixInto(float* stereo, int frames, uint32_t outputRate)
{
    if (!playing_) return;
    uint32_t frameCount = Size() / format_.blockAlign;
    if (frameCount == 0) {
        playing_ = false;
        return;
    }
    // Source frames per output frame in 32.32 fixed point: 22050 into 44100 gives one half, 1 <<
    // 31.
    uint64_t step = (static_cast<uint64_t>(format_.samplesPerSecond) << 32) / outputRate;
    for (int i = 0; i < frames; ++i) {
        uint32_t frame = static_cast<uint32_t>(position_ >> 32);
        float fraction = static_cast<float>(position_ & kFractionMask) / static_cast<float>(kFrameOne);
        float left, right;
        SampleAt(frame, left, right);
        if (fraction > 0.0f) {
            // The last frame blends into frame 0 when looping; a sound played once holds its last
            // frame.
            uint32_t next = frame + 1 < frameCount ? frame + 1 : (looping_ ? 0 : frame);
            float nextLeft, nextRight;
            SampleAt(next, nextLeft, nextRight);
            left += (nextLeft - left) * fraction;
            right += (nextRight - right) * fraction;
        }
        stereo[2 * i] += left * gain_;
        stereo[2 * i + 1] += right * gain_;

        uint64_t next = position_ + step;
        uint64_t passed = (next >> 32) - frame;
        // Done before the cursor wraps, so passed still counts frames beyond the end.
        if (passed > 0 && !notifications_.empty()) SignalPassed(frame, passed);
        uint64_t nextFrame = next >> 32;
        if (nextFrame >= frameCount) {
            // The rest of the output keeps what other buffers added, and the next Play starts from
            // the beginning.
            if (!looping_) {
                playing_ = false;
                position_ = 0;
                return;
            }
            // The fraction survives the wrap, so the loop keeps its exact timing.
            next = ((nextFrame % frameCount) << 32) | (next & kFractionMask);
        }
        position_ = next;
    }
}
