/*
 * Opens and closes the audio output and keeps streamed sounds fed while they play. RegisterStream
 * ties one event to the segment ends of a sound's buffer and starts the sound thread if none runs;
 * the thread waits on those events and calls Refill on the sound whose event fired. The used
 * entries of the table stay together at its front, and the table changes only under streamLock_.
 * When the last stream leaves, or on Release, the thread is told to quit and is joined after the
 * lock is let go.
 */
#include "shell/sound/SoundDevice.h"

#include "platform/AudioOutput.h"

#include <vector>

// The table before the device: destroyed after it, so the device's destructor
// still finds it.
std::shared_ptr<AudioEvent> g_StreamEvents[kMaxStreams];
SoundSource* g_StreamSounds[kMaxStreams] = {};
int g_StreamCount = 0;
SoundDevice g_SoundDevice;

SoundDevice::SoundDevice() : wake_(std::make_shared<AudioEvent>()) {}

SoundDevice::~SoundDevice() { Release(); }

void SoundDevice::Create()
{
    available = true;
    if (!device) {
        device = OpenAudioOutput();
        if (!device) available = false;
    }
}

void SoundDevice::Release()
{
    // The buffers go with the mixer: the sound thread and the table go first.
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(streamLock_);
        for (int i = 0; i < kMaxStreams; ++i) {
            g_StreamEvents[i].reset();
            g_StreamSounds[i] = nullptr;
        }
        g_StreamCount = 0;
        if (streamThread.joinable()) {
            // Set before the signal, so that the woken thread finds quit_ true when it tests its
            // loop condition.
            quit_ = true;
            wake_->Signal();
            finished = std::move(streamThread);
        }
    }
    // The thread takes streamLock_ in its passes, so joining it under the lock could hang. The
    // mixer closes only afterwards, when no Refill can still be running.
    if (finished.joinable()) finished.join();
    if (device) CloseAudioOutput(device);
    device = nullptr;
    available = false;
}

void SoundDevice::Play(SoundSource* sound, int8_t loops, bool fade)
{
    if (sound && available && SoundSwitchedOn() && sound->buffer) sound->Start(loops, fade);
}

void SoundDevice::Stop(SoundSource* sound)
{
    // The SOUND option is not asked here, so a sound can still be stopped after the option is
    // switched off.
    if (sound && available && sound->buffer) sound->buffer->Stop();
}

bool SoundDevice::RegisterStream(SoundSource* sound)
{
    if (!sound || !sound->buffer) return false;
    std::lock_guard<std::mutex> lock(streamLock_);
    if (g_StreamCount >= kMaxStreams) return false;
    auto event = std::make_shared<AudioEvent>();
    AudioNotification notifications[kStreamSegments];
    for (uint32_t i = 0; i < kStreamSegments; ++i) {
        // The last byte of each segment: with segmentBytes 1000 the positions are 999, 1999 and
        // 2999.
        notifications[i].position = (i + 1) * sound->segmentBytes - 1;
        notifications[i].event = event;
    }
    if (!sound->buffer->SetNotificationPositions(notifications, kStreamSegments)) return false;
    g_StreamEvents[g_StreamCount] = event;
    g_StreamSounds[g_StreamCount] = sound;
    ++g_StreamCount;
    if (!streamThread.joinable()) {
        // Still true from an earlier shutdown; a new thread would leave its loop at once.
        quit_ = false;
        streamThread = std::thread(StreamThreadProc);
    }
    return true;
}

void SoundDevice::UnregisterStream(SoundSource* sound)
{
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(streamLock_);
        int found = -1;
        for (int i = 0; i < g_StreamCount; ++i)
            if (g_StreamSounds[i] == sound) found = i;
        if (found < 0) return;
        int last = g_StreamCount - 1;
        // The last entry fills the gap: with three streams and found 0, entry 2 moves to 0 and the
        // count becomes 2.
        g_StreamEvents[found] = g_StreamEvents[last];
        g_StreamSounds[found] = g_StreamSounds[last];
        g_StreamEvents[last].reset();
        g_StreamSounds[last] = nullptr;
        g_StreamCount = last;
        if (g_StreamCount == 0 && streamThread.joinable()) {
            quit_ = true;
            wake_->Signal();
            finished = std::move(streamThread);
        }
    }
    // Joined outside the lock: the thread may be waiting for it to finish its pass.
    if (finished.joinable()) finished.join();
}

void StreamThreadProc()
{
    SoundDevice& owner = g_SoundDevice;
    std::vector<std::shared_ptr<AudioEvent>> held;
    AudioEvent* waitList[kMaxStreams + 1];
    while (!owner.quit_) {
        {
            std::lock_guard<std::mutex> lock(owner.streamLock_);
            // The shared pointers keep the events alive during the unlocked wait, even if their
            // streams are unregistered meanwhile.
            held.assign(g_StreamEvents, g_StreamEvents + g_StreamCount);
        }
        int count = static_cast<int>(held.size());
        for (int i = 0; i < count; ++i) waitList[i] = held[i].get();
        waitList[count] = owner.wake_.get();   // the thread's own queue: told to quit
        int signalled = WaitForAudioEvents(waitList, count + 1, kStreamWaitMilliseconds);
        // Index count is the wake event; it and a negative result refill nothing and lead back to
        // the quit_ test.
        if (signalled < 0 || signalled >= count) continue;
        std::lock_guard<std::mutex> lock(owner.streamLock_);
        // The table may have changed while waiting: find the event's entry now.
        for (int i = 0; i < g_StreamCount; ++i) {
            if (g_StreamEvents[i] == held[signalled] && g_StreamSounds[i]) {
                if (g_StreamSounds[i]->Refill()) owner.refills_.fetch_add(1);
                break;
            }
        }
    }
}
