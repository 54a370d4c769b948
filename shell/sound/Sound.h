// One WAV sound: short ones are copied whole into a static buffer, long ones
// (music, crowd loops) stream through a buffer of three segments that the sound
// thread refills from the open file. A sound without a buffer plays nothing.
#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/AudioBuffer.h"
#include "shell/sound/SoundSource.h"

constexpr int kSoundPathSize = 260;
constexpr int kVolumeSteps = 21;
constexpr uint32_t kStreamMinimumBytes = 800000;
constexpr uint32_t kStreamMaxSeconds = 6;
constexpr int8_t kLoopForever = -1;

// Buffer volumes in hundredths of a decibel, by trunc(volume fraction x 20).
extern const int32_t g_VolumeTable[kVolumeSteps];
// The table entry of a volume fraction; fractions outside 0 to 1 take the nearer end.
int32_t VolumeTableEntry(float volume);

class Sound : public SoundSource {
public:
    Sound() = default;
    ~Sound();   // unloads
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loading; a file that cannot be used leaves the sound without a buffer.
    void Load(const char* path, bool streamingAllowed);
    void Unload();

    // Playing. loops: passes of a stream, -1 for ever; a static sound loops only at -1.
    void Start(int8_t loops, bool fade) override;
    void SetVolume(float volume);
    // False without the device or a buffer; otherwise whether the buffer plays.
    bool IsPlaying() const;
    // Refills the segment just played; the sound thread calls it under the stream lock.
    // False when nothing was written (stopped, or the cursor is still in that segment).
    bool Refill() override;

    // State
    char path[kSoundPathSize] = {};
    bool streamed = false;
    FILE* file = nullptr;
    long dataStart = 0;
    uint32_t lastPlayPosition = 0;
    uint32_t writePosition = 0;
    uint32_t dataBytes = 0;
    uint64_t bytesPlayed = 0;
    uint32_t bytesPerSecond = 0;
    bool ending = false;
    int8_t loops = kLoopForever;
    uint32_t dataRead = 0;   // bytes of the data chunk read in the present pass

private:
    uint32_t ReadData(uint8_t* out, uint32_t bytes);
    uint8_t SilenceByte() const;
};
