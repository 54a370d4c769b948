// The single sound device g_SoundDevice: the audio output with its mixer, and the
// stream table with the sound thread that refills streamed sounds. While no device
// could be opened every operation does nothing and the game runs silent.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/AudioEvent.h"
#include "platform/AudioMixer.h"

#include "shell/sound/SoundSource.h"

constexpr int kMaxStreams = 10;
constexpr uint32_t kStreamWaitMilliseconds = 50;

class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Life
    void Create();
    void Release();

    // The SOUND option, handed in by the program (null counts as on).
    void SetSoundSwitch(const uint8_t* soundOption) { soundSwitch_ = soundOption; }
    bool SoundSwitchedOn() const { return !soundSwitch_ || *soundSwitch_ != 0; }

    // Playing: Play needs a loaded sound, the device and the SOUND option.
    void Play(SoundSource* sound, int8_t loops, bool fade);
    void Stop(SoundSource* sound);

    // The stream table; an eleventh stream is refused (false).
    bool RegisterStream(SoundSource* sound);
    void UnregisterStream(SoundSource* sound);

    // Held by the sound thread around each refill and by whoever changes the
    // table or restarts a stream.
    std::mutex& StreamLock() { return streamLock_; }
    // Segments the sound thread has refilled so far (tests wait on it).
    uint32_t RefillCount() const { return refills_.load(); }
    bool HasStreamThread() const { return streamThread.joinable(); }

    // State
    AudioMixer* device = nullptr;
    std::thread streamThread;
    bool available = false;

private:
    friend void StreamThreadProc();
    std::mutex streamLock_;
    std::atomic<bool> quit_{false};
    std::shared_ptr<AudioEvent> wake_;
    std::atomic<uint32_t> refills_{0};
    const uint8_t* soundSwitch_ = nullptr;
};

extern SoundDevice g_SoundDevice;

// The stream table, changed and read under g_SoundDevice's stream lock; event i
// belongs to sound i.
extern std::shared_ptr<AudioEvent> g_StreamEvents[kMaxStreams];
extern SoundSource* g_StreamSounds[kMaxStreams];
extern int g_StreamCount;

// The sound thread: waits on the stream events, or 50 ms, and refills.
void StreamThreadProc();
