/*
 * Plays WAV files through mixer buffers, either loaded whole or streamed through a ring of equal
 * segments. Load picks the way and registers a streamed sound with g_SoundDevice; Start fills the
 * ring and resets the counters; Refill then replaces one segment at a time after the play cursor
 * has left it. Start and Refill share the file position and the counters, so a refill has to run
 * under the stream lock that Start takes.
 */
#include "shell/sound/Sound.h"

#include "platform/Files.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/WavFile.h"

#include <cmath>
#include <cstring>
#include <vector>

const int32_t g_VolumeTable[kVolumeSteps] = {
    -10000, -3105, -2735, -2450, -2211, -2000, -1809, -1633, -1470, -1316, -1171,
    -1033,  -901,  -775,  -653,  -535,  -422,  -312,  -205,  -101,  0,
};

// Maps 0 to 1 onto the table in steps of 0.05, rounding down: 0.5 and 0.52 both give entry 10,
// -1171.
int32_t VolumeTableEntry(float volume)
{
    float scaled = volume * 20.0f;
    // Written as a negation so that NaN, which fails every comparison, is caught with the negative
    // values before the cast to int.
    if (!(scaled >= 0.0f)) return g_VolumeTable[0];
    if (scaled >= kVolumeSteps - 1) return g_VolumeTable[kVolumeSteps - 1];
    return g_VolumeTable[static_cast<int>(scaled)];
}

Sound::~Sound() { Unload(); }

// Reports no failure: after a file that cannot be opened or read as WAV, buffer stays null and
// Start does nothing.
void Sound::Load(const char* newPath, bool streamingAllowed)
{
    if (!g_SoundDevice.available || !g_SoundDevice.device) return;
    // Must come before streamed is overwritten, because Unload reads the old value to decide
    // whether to unregister.
    if (buffer || file) Unload();
    snprintf(path, sizeof path, "%s", newPath ? newPath : "");
    streamed = streamingAllowed;

    FILE* opened = OpenFile(path, "rb");
    if (!opened) return;
    WavFileInfo info;
    if (!ReadWavHeader(opened, info)) {
        fclose(opened);
        return;
    }
    dataStart = info.dataStart;
    dataBytes = info.dataBytes;
    bytesPerSecond = info.format.bytesPerSecond;
    AudioFormat format;
    format.channels = info.format.channels;
    format.samplesPerSecond = info.format.samplesPerSecond;
    format.bitsPerSample = info.format.bitsPerSample;
    format.blockAlign = info.format.blockAlign;

    if (streamed && dataBytes < kStreamMinimumBytes) streamed = false;
    uint64_t segment = 0;
    if (streamed) {
        // The ring holds whole seconds of sound, at most kStreamMaxSeconds, and so is never longer
        // than the data. At 44100 samples of 4 bytes, perSecond is 176400, and a file of 10.5
        // seconds counts as 10 before the cap.
        uint64_t perSecond = static_cast<uint64_t>(format.samplesPerSecond) * format.blockAlign;
        uint64_t seconds = dataBytes / perSecond;
        if (seconds > kStreamMaxSeconds) seconds = kStreamMaxSeconds;
        segment = seconds * perSecond / kStreamSegments;
        // Cuts the segment to whole sample frames, so that no boundary splits one: with 4-byte
        // frames, 1003 becomes 1000.
        segment -= segment % format.blockAlign;
        // Less than a second of its own rate would make empty segments: such a file plays static.
        if (segment == 0) streamed = false;
    }

    AudioMixer& mixer = *g_SoundDevice.device;
    if (streamed) {
        segmentBytes = static_cast<uint32_t>(segment);
        buffer = mixer.CreateBuffer(format, segmentBytes * kStreamSegments);
        if (!buffer) {
            fclose(opened);
            return;
        }
        // The sound owns the open file from here until Unload. It is set before registering
        // because a refill may need it afterwards.
        file = opened;
        if (!g_SoundDevice.RegisterStream(this)) {
            // Undoes the whole set-up: a stream outside the table would get no refills. Clearing
            // streamed keeps Unload from unregistering it.
            mixer.DestroyBuffer(buffer);
            buffer = nullptr;
            fclose(file);
            file = nullptr;
            streamed = false;
        }
        return;
    }

    std::vector<uint8_t> samples(dataBytes, 0);
    if (fseek(opened, dataStart, SEEK_SET) == 0 && dataBytes > 0) {
        size_t got = fread(samples.data(), 1, dataBytes, opened);
        // Fills what a shortened file lacks with silence, which is 128 in unsigned 8-bit samples
        // and 0 in wider ones.
        if (got < dataBytes) memset(samples.data() + got, format.bitsPerSample == 8 ? 128 : 0, dataBytes - got);
    }
    fclose(opened);
    buffer = mixer.CreateBuffer(format, dataBytes);
    if (!buffer || dataBytes == 0) return;
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t size1 = 0;
    uint32_t size2 = 0;
    if (buffer->Lock(0, dataBytes, &part1, &size1, &part2, &size2)) {
        memcpy(part1, samples.data(), size1);
        if (part2) memcpy(part2, samples.data() + size1, size2);
        buffer->Unlock();
    }
}

void Sound::Unload()
{
    // Out of the table first, so the sound thread cannot refill a buffer being released.
    if (streamed) g_SoundDevice.UnregisterStream(this);
    if (buffer) {
        // If the mixer has gone, its buffer went with it, so only the pointer is dropped; the file
        // is closed either way.
        if (g_SoundDevice.available && g_SoundDevice.device) {
            buffer->Stop();
            g_SoundDevice.device->DestroyBuffer(buffer);
        }
        buffer = nullptr;
    }
    if (file) {
        fclose(file);
        file = nullptr;
    }
}

uint8_t Sound::SilenceByte() const { return buffer && buffer->Format().bitsPerSample == 8 ? 128 : 0; }

// Stops at dataBytes, so chunks that follow the samples in the file are not played. A short count
// means the end of the data or a failed read, and the caller fills the rest.
uint32_t Sound::ReadData(uint8_t* out, uint32_t bytes)
{
    uint32_t left = dataBytes - dataRead;
    if (bytes > left) bytes = left;
    if (!file || bytes == 0) return 0;
    uint32_t got = static_cast<uint32_t>(fread(out, 1, bytes, file));
    dataRead += got;
    return got;
}

void Sound::Start(int8_t newLoops, bool fade)
{
    // Without the device the buffer is gone with the mixer.
    if (!g_SoundDevice.SoundSwitchedOn() || !buffer || !g_SoundDevice.available) return;
    // The mixer loops a static sound itself, so the only loop value that matters here is
    // kLoopForever.
    if (!streamed) {
        buffer->SetCurrentPosition(0);
        buffer->Play(newLoops == kLoopForever);
        return;
    }
    // Under the stream lock: a refill must not run while the counters restart.
    std::lock_guard<std::mutex> lock(g_SoundDevice.StreamLock());
    // A segment boundary passed before the restart must not refill the new pass.
    buffer->Stop();
    for (int i = 0; i < g_StreamCount; ++i)
        if (g_StreamSounds[i] == this && g_StreamEvents[i]) g_StreamEvents[i]->Consume();
    loops = newLoops;
    bytesPlayed = 0;
    lastPlayPosition = 0;
    writePosition = 0;
    ending = false;
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t size1 = 0;
    uint32_t size2 = 0;
    // Fills the whole ring before playing, so the next part to replace is segment 0, where
    // writePosition already points.
    if (buffer->Lock(0, buffer->Size(), &part1, &size1, &part2, &size2)) {
        fseek(file, dataStart, SEEK_SET);
        dataRead = 0;
        auto* out = static_cast<uint8_t*>(part1);
        uint32_t got = ReadData(out, size1);
        memset(out + got, SilenceByte(), size1 - got);
        buffer->Unlock();
    }
    if (fade) buffer->SetVolume(g_VolumeTable[0]);
    buffer->SetCurrentPosition(0);
    // The ring always loops, whatever the loop count; ending the sound is left to Refill.
    buffer->Play(true);
}

void Sound::SetVolume(float volume)
{
    if (g_SoundDevice.available && buffer) buffer->SetVolume(VolumeTableEntry(volume));
}

bool Sound::IsPlaying() const { return g_SoundDevice.available && buffer && buffer->IsPlaying(); }

// Writes at most one segment and returns true if it did. It must run at least once per trip round
// the ring, or bytesPlayed loses a lap. The cursor test relies on unsigned wrap: with
// writePosition 750 and cursor 10 the difference is huge, so the segment counts as left.
bool Sound::Refill()
{
    if (!buffer || !buffer->IsPlaying()) return false;
    uint32_t size = buffer->Size();
    uint32_t cursor = buffer->GetCurrentPosition();
    // The second form covers a cursor that passed the end: size 1000, last 900 and now 100 adds
    // 200.
    bytesPlayed += cursor >= lastPlayPosition ? cursor - lastPlayPosition : cursor + size - lastPlayPosition;
    lastPlayPosition = cursor;
    // The cursor has not left the segment to be written: a refill left over from
    // before a restart, which would overwrite what is playing.
    if (cursor - writePosition < segmentBytes) return false;

    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t size1 = 0;
    uint32_t size2 = 0;
    if (!buffer->Lock(writePosition, segmentBytes, &part1, &size1, &part2, &size2)) return false;
    // Segments divide the ring evenly, so a lock should not wrap; if it does, nothing is written.
    if (size2 != 0) {
        buffer->Unlock();
        return false;
    }
    auto* out = static_cast<uint8_t*>(part1);
    // The last samples are already in the ring, and silence behind them keeps old segments from
    // sounding again.
    if (ending) {
        memset(out, SilenceByte(), size1);
    } else {
        uint32_t got = ReadData(out, size1);
        if (got < size1) {
            // Counts the passes heard so far, which lag behind the reading. With dataBytes 1000
            // and loops 2, running out at 700 played gives 0, below 1, and rewinds; running out at
            // 1700 gives 1 and sets ending.
            int64_t passes = static_cast<int64_t>((bytesPlayed + got) / dataBytes);
            if (loops == kLoopForever || passes < loops - 1) {
                // The next pass: back to the first sample.
                while (got < size1) {
                    fseek(file, dataStart, SEEK_SET);
                    dataRead = 0;
                    uint32_t more = ReadData(out + got, size1 - got);
                    // A file that yields nothing even from its start would otherwise keep this
                    // loop running forever.
                    if (more == 0) break;
                    got += more;
                }
            } else {
                ending = true;
            }
            memset(out + got, SilenceByte(), size1 - got);
        }
    }
    buffer->Unlock();
    // Reading ends well before the sound does, so this waits for the played bytes: 2000 for two
    // loops of 1000. The check runs once per refill, and the silence written covers the delay.
    if (loops != kLoopForever && ending && bytesPlayed >= static_cast<uint64_t>(loops < 0 ? 0 : loops) * dataBytes)
        buffer->Stop();
    writePosition = (writePosition + segmentBytes) % size;
    return true;
}
