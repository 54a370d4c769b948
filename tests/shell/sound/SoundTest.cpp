/*
 * Plays sounds through the real device, mixer and sound thread, but with an output whose clock
 * advances only when a test asks for frames. Tests write WAV files with a known signal, load them
 * into a Sound and compare the mixed samples one by one. Streams are refilled by the sound thread
 * in real time, so StreamPlayer mixes a little, works out how many segment ends went by and waits
 * for as many refills before it mixes on. The output source has to be set before the device is
 * created and stay until the device is released.
 */
#include "platform/AudioOutput.h"
#include "platform/Files.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/WavFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// An audio output with no device behind it: the test pulls the samples, which
// makes the mixer's clock a virtual one.
class VirtualOutput : public AudioOutputSource {
public:
    // Makes a new mixer each time and keeps ownership of it; the pointer handed out is valid until
    // Close. With refuse set it returns null, which is how a test gets a machine without sound.
    AudioMixer* Open() override
    {
        if (refuse) return nullptr;
        mixer = std::make_unique<AudioMixer>(rate);
        return mixer.get();
    }
    void Close(AudioMixer*) override { mixer.reset(); }

    // Equals the default rate of WriteSignal, so one mixed frame corresponds to one sample of the
    // file and the tests can compare them directly.
    uint32_t rate = 8000;
    bool refuse = false;
    std::unique_ptr<AudioMixer> mixer;
};

WaveFormat Pcm(int channels, int bits, uint32_t rate)
{
    WaveFormat format;
    format.channels = static_cast<uint16_t>(channels);
    format.bitsPerSample = static_cast<uint16_t>(bits);
    format.samplesPerSecond = rate;
    // One frame holds a sample for each channel: 2 channels of 16 bits take 4 bytes, which at
    // 44100 Hz makes 176400 bytes per second.
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.bytesPerSecond = rate * format.blockAlign;
    return format;
}

// Sample i of the 16-bit test signal: distinct from its neighbours and never 0.
int16_t Signal(uint32_t i) { return static_cast<int16_t>(((i * 7919u) % 30000u) + 1); }

std::vector<uint8_t> SignalBytes(uint32_t samples)
{
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < samples; ++i) {
        // WAV data stores the low byte first. Signal(1) is 7920, or 0x1EF0, and is written as F0
        // 1E.
        uint16_t s = static_cast<uint16_t>(Signal(i));
        bytes.push_back(static_cast<uint8_t>(s));
        bytes.push_back(static_cast<uint8_t>(s >> 8));
    }
    return bytes;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.Enter();
        SetAudioOutputSource(&output);
        g_GameOptions.sound = 1;
        // The device is given the address of the option, so a test can switch sound on or off
        // later by assigning to g_GameOptions.sound.
        g_SoundDevice.SetSoundSwitch(&g_GameOptions.sound);
        g_SoundDevice.Create();
    }

    void TearDown() override
    {
        // The device works with the mixer owned by output, so it is released while output still
        // exists and is still the source. Sounds local to a test body are already destroyed by
        // now.
        g_SoundDevice.Release();
        SetAudioOutputSource(nullptr);
        g_GameOptions.sound = 1;
    }

    void WriteSignal(const char* path, uint32_t samples, uint32_t rate = 8000)
    {
        std::vector<uint8_t> bytes = SignalBytes(samples);
        ASSERT_TRUE(WriteWavFile(path, Pcm(1, 16, rate), bytes.data(), static_cast<uint32_t>(bytes.size())));
    }

    void WriteSilence(const char* path, const WaveFormat& format, uint32_t bytes)
    {
        std::vector<uint8_t> data(bytes, 0);
        ASSERT_TRUE(WriteWavFile(path, format, data.data(), bytes));
    }

    std::vector<int16_t> Mix(int frames)
    {
        // The mixer writes stereo pairs: frame i has its left sample at 2 * i and its right one at
        // 2 * i + 1.
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        output.mixer->Mix(out.data(), frames);
        return out;
    }

public:
    // These two forward to protected members, because StreamPlayer does not derive from the
    // fixture and could not call them otherwise.
    std::vector<int16_t> MixFrames(int frames) { return Mix(frames); }
    bool WaitForRefillCount(uint32_t count) { return WaitForRefills(count); }

protected:
    // Waits (in real time, bounded) for the sound thread to have made so many refills.
    bool WaitForRefills(uint32_t count)
    {
        // Gives up after 20000 sleeps of 200 microseconds, at least four seconds, so a refill that
        // never comes fails the test and does not hang it.
        for (int i = 0; i < 20000 && g_SoundDevice.RefillCount() < count; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return g_SoundDevice.RefillCount() >= count;
    }

    TempDir dir;
    VirtualOutput output;
};

TEST_F(SoundTest, StaticSoundPlaysToItsEndAndStops)
{
    MakeDirectory("sounds");
    WriteSignal("sounds/blip.wav", 100);
    Sound sound;
    // The path differs from the file on disk in case and separators and must still be found.
    // Passing true only permits streaming: 200 bytes are too few, so the sound stays static.
    sound.Load("SOUNDS\\Blip.WAV", true);
    ASSERT_NE(sound.buffer, nullptr);
    EXPECT_FALSE(sound.streamed);
    EXPECT_EQ(sound.dataBytes, 200u);
    g_SoundDevice.Play(&sound, 1, false);
    std::vector<int16_t> out = Mix(120);
    for (uint32_t i = 0; i < 100; ++i) ASSERT_EQ(out[2 * i], Signal(i)) << i;
    for (uint32_t i = 100; i < 120; ++i) ASSERT_EQ(out[2 * i], 0) << i;
    EXPECT_FALSE(sound.buffer->IsPlaying());

    // Started again it plays from the beginning; loops -1 wraps.
    sound.Start(kLoopForever, false);
    // 250 frames of a 100-sample sound make two and a half passes; frame 230, for instance, must
    // be Signal(30). This time the right channel is compared.
    out = Mix(250);
    for (uint32_t i = 0; i < 250; ++i) ASSERT_EQ(out[2 * i + 1], Signal(i % 100)) << i;
    EXPECT_TRUE(sound.buffer->IsPlaying());
    g_SoundDevice.Stop(&sound);
    EXPECT_FALSE(sound.buffer->IsPlaying());
}

TEST_F(SoundTest, TheSoundOptionSilencesPlayingButNotLoading)
{
    WriteSignal("blip.wav", 50);
    g_GameOptions.sound = 0;
    Sound sound;
    sound.Load("blip.wav", false);
    ASSERT_NE(sound.buffer, nullptr);
    // Both ways of starting a sound are tried, through the device and on the sound itself, as each
    // has to respect the option.
    g_SoundDevice.Play(&sound, 1, false);
    sound.Start(1, false);
    EXPECT_FALSE(sound.buffer->IsPlaying());
    g_GameOptions.sound = 1;
    g_SoundDevice.Play(&sound, 1, false);
    EXPECT_TRUE(sound.buffer->IsPlaying());
}

TEST_F(SoundTest, SoundsThatCannotLoadPlayNothing)
{
    dir.WriteBytes("bad.wav", "RIFF\x10\0\0\0WAVEfmt ");
    Sound missing;
    missing.Load("nothere.wav", false);
    Sound bad;
    bad.Load("bad.wav", false);
    // Neither sound has a buffer, so each call below must cope with that; the null pointers after
    // the loop go one step further.
    for (Sound* sound : {&missing, &bad}) {
        EXPECT_EQ(sound->buffer, nullptr);
        sound->Start(1, false);
        sound->SetVolume(0.5f);
        g_SoundDevice.Play(sound, 1, false);
        g_SoundDevice.Stop(sound);
    }
    g_SoundDevice.Play(nullptr, 1, false);
    g_SoundDevice.Stop(nullptr);
    EXPECT_EQ(Mix(4)[0], 0);
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilent)
{
    // SetUp has already opened a device, so it is closed before a new one is created against the
    // refusing output.
    g_SoundDevice.Release();
    output.refuse = true;
    g_SoundDevice.Create();
    EXPECT_FALSE(g_SoundDevice.available);
    WriteSignal("blip.wav", 50);
    Sound sound;
    sound.Load("blip.wav", false);
    EXPECT_EQ(sound.buffer, nullptr);
    g_SoundDevice.Play(&sound, 1, false);
}

TEST_F(SoundTest, VolumesComeFromTheTwentyOneStepTable)
{
    struct Case {
        float volume;
        int32_t expected;
    };
    // The results fit a table index of volume times 20 with the fraction dropped, held between 0
    // and 20. So 0.96 gives 19.2 and entry 19, 0.04 gives 0.8 and the silent entry 0, and 1.5 ends
    // at entry 20.
    for (Case c : {Case{0.5f, -1171}, Case{1.0f, 0}, Case{0.04f, -10000}, Case{0.0f, -10000}, Case{0.96f, -101},
                   Case{0.25f, -2000}, Case{1.5f, 0}, Case{-0.2f, -10000}})
        EXPECT_EQ(VolumeTableEntry(c.volume), c.expected) << c.volume;
    // Aims at the middle of each step, away from rounding at its edges. The last one, 20.5 / 20,
    // lies above 1 and must still give the top entry.
    for (int i = 0; i < kVolumeSteps; ++i) EXPECT_EQ(VolumeTableEntry((i + 0.5f) / 20.0f), g_VolumeTable[i]) << i;

    WriteSignal("blip.wav", 50);
    Sound sound;
    sound.Load("blip.wav", false);
    sound.SetVolume(0.5f);
    EXPECT_EQ(sound.buffer->Volume(), -1171);
    sound.SetVolume(0.04f);
    EXPECT_EQ(sound.buffer->Volume(), -10000);
}

TEST_F(SoundTest, StreamsAreSizedFromTheirData)
{
    struct Case {
        const char* what;
        WaveFormat format;
        uint32_t dataBytes;
        bool streamed;
        uint32_t segmentBytes;
    };
    // The expected sizes are a third of the whole seconds of data, six at most, rounded down to
    // whole frames. In the last row 800000 bytes at 176404 per second hold 4 whole seconds, or
    // 705616 bytes; a third is 235205, and the nearest multiple of 4 below it is 235204.
    const std::vector<Case> cases = {
        {"five seconds of 16-bit stereo", Pcm(2, 16, 44100), 882000, true, 294000},
        {"700000 bytes stay static", Pcm(2, 16, 44100), 700000, false, 0},
        {"a minute streams through six seconds", Pcm(1, 16, 8000), 960000, true, 32000},
        {"segments keep whole frames", Pcm(2, 16, 44101), 800000, true, 235204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSilence("long.wav", c.format, c.dataBytes);
        Sound sound;
        sound.Load("long.wav", true);
        ASSERT_NE(sound.buffer, nullptr);
        EXPECT_EQ(sound.streamed, c.streamed);
        if (!c.streamed) {
            // A static sound holds exactly its data in the buffer and takes no place in the stream
            // table.
            EXPECT_EQ(sound.buffer->Size(), c.dataBytes);
            EXPECT_EQ(g_StreamCount, 0);
            continue;
        }
        EXPECT_EQ(sound.segmentBytes, c.segmentBytes);
        EXPECT_EQ(sound.buffer->Size(), 3 * c.segmentBytes);
        uint32_t s = c.segmentBytes;
        // The notifications sit on the last byte of each segment: with segments of 32000 bytes at
        // 31999, 63999 and 95999.
        EXPECT_EQ(sound.buffer->NotificationPositions(), (std::vector<uint32_t>{s - 1, 2 * s - 1, 3 * s - 1}));
        EXPECT_EQ(g_StreamCount, 1);
        EXPECT_TRUE(g_SoundDevice.HasStreamThread());
        // The sound thread exists only while there are streams, so unloading the only one must end
        // it as well.
        sound.Unload();
        EXPECT_EQ(g_StreamCount, 0);
        EXPECT_FALSE(g_SoundDevice.HasStreamThread());
    }
}

// Plays a stream chunk by chunk on the virtual clock, letting the sound thread
// refill after every segment boundary, and compares each output sample.
class StreamPlayer {
public:
    StreamPlayer(SoundTest* test, Sound& sound) : test_(test), sound_(sound) {}

    // Mixes frames and returns the left channel; false when a refill never came.
    bool Play(uint32_t frames, std::vector<int16_t>& left)
    {
        // Turns bytes into frames, the unit in which the mixer is asked for output.
        const uint32_t segmentFrames = sound_.segmentBytes / sound_.buffer->Format().blockAlign;
        const uint32_t bufferFrames = segmentFrames * 3;
        const uint32_t chunk = segmentFrames / 4 + 3;   // never lands on a boundary twice in a row
        while (frames > 0) {
            // A chunk is little more than a quarter of a segment, 4003 frames for a segment of
            // 16000, so a single mix passes one boundary at most.
            uint32_t n = frames < chunk ? frames : chunk;
            bool wasPlaying = sound_.buffer->IsPlaying();
            std::vector<int16_t> out = test_->MixFrames(n);
            for (uint32_t i = 0; i < n; ++i) left.push_back(out[2 * i]);
            // Boundaries passed: each segment's last frame.
            uint64_t before = cursor_;
            // A stopped buffer passes no more boundaries. Moving the cursor on regardless would
            // make the wait below expect refills that never come.
            cursor_ += wasPlaying ? n : 0;
            // Counts the segment ends between the two cursor positions; the added two segments
            // cancel out. With 16000 frames per segment, going from 12009 to 16012 gives 3 - 2,
            // one boundary.
            uint64_t passed = (cursor_ + bufferFrames - segmentFrames) / segmentFrames -
                              (before + bufferFrames - segmentFrames) / segmentFrames;
            refills_ += static_cast<uint32_t>(passed);
            // Must come before the next mix: virtual time runs faster than the sound thread, and
            // the mixer would otherwise reach a segment that still holds old samples.
            if (!test_->WaitForRefillCount(startRefills_ + refills_)) return false;
            frames -= n;
        }
        return true;
    }

    // Call this after starting the sound and before Play. The refill count belongs to the device
    // and covers all streams, so a second stream playing at the same time would upset the
    // reckoning.
    void Restart() { startRefills_ = g_SoundDevice.RefillCount(); cursor_ = 0; refills_ = 0; }

private:
    SoundTest* test_;
    Sound& sound_;
    uint64_t cursor_ = 0;
    uint32_t refills_ = 0;
    uint32_t startRefills_ = 0;
};

TEST_F(SoundTest, StreamPlaysItsPassesThenSilenceThenStops)
{
    // The data ends inside a segment, 10003 frames into the 26th, so both the wrap to a second
    // pass and the change to silence happen in mid-segment.
    const uint32_t frames = 410003;   // 820006 bytes at 8000 Hz: segments of 2 s
    WriteSignal("music.wav", frames);
    // Bytes after the data chunk are no samples.
    FILE* file = fopen("music.wav", "ab");
    ASSERT_NE(file, nullptr);
    // Read as samples these bytes would be 0x5555, clearly audible, so reading past the data chunk
    // fails the silence check below.
    for (int i = 0; i < 40000; ++i) fputc(0x55, file);
    fclose(file);
    Sound sound;
    sound.Load("music.wav", true);
    ASSERT_TRUE(sound.streamed);
    ASSERT_EQ(sound.segmentBytes, 32000u);
    for (int8_t loops : {1, 2}) {
        // Cast to int because an int8_t would be printed as a character.
        SCOPED_TRACE(testing::Message() << "loops " << int(loops));
        sound.Start(loops, false);
        StreamPlayer player(this, sound);
        player.Restart();
        std::vector<int16_t> left;
        const uint32_t played = frames * loops;
        // Plays three segments, one whole buffer, past the end, enough for the stream to fall
        // silent and stop.
        ASSERT_TRUE(player.Play(played + 3 * 16000, left));
        for (uint32_t i = 0; i < played; ++i) ASSERT_EQ(left[i], Signal(i % frames)) << "frame " << i;
        for (uint32_t i = played; i < left.size(); ++i) ASSERT_EQ(left[i], 0) << "frame " << i;
        EXPECT_TRUE(sound.ending);
        EXPECT_FALSE(sound.buffer->IsPlaying());
        EXPECT_GE(sound.bytesPlayed, uint64_t{sound.dataBytes} * loops);
    }
}

TEST_F(SoundTest, EightBitStreamsEndInTrueSilence)
{
    const uint32_t bytes = 800000;
    std::vector<uint8_t> data(bytes);
    // Eight-bit samples are unsigned with silence at 128. The data runs from 129 to 228 and so is
    // never silent, while padding with zero bytes would come out as -32768 and not as 0.
    for (uint32_t i = 0; i < bytes; ++i) data[i] = static_cast<uint8_t>(129 + i % 100);
    ASSERT_TRUE(WriteWavFile("wind.wav", Pcm(1, 8, 8000), data.data(), bytes));
    Sound sound;
    sound.Load("wind.wav", true);
    ASSERT_TRUE(sound.streamed);
    sound.Start(1, false);
    StreamPlayer player(this, sound);
    player.Restart();
    std::vector<int16_t> left;
    ASSERT_TRUE(player.Play(bytes + 3 * 16000, left));
    for (uint32_t i = 0; i < bytes; ++i) ASSERT_EQ(left[i], (data[i] - 128) * 256) << "frame " << i;
    for (uint32_t i = bytes; i < left.size(); ++i) ASSERT_EQ(left[i], 0) << "frame " << i;
    EXPECT_FALSE(sound.buffer->IsPlaying());
}

TEST_F(SoundTest, LoopingStreamWrapsToTheDataStartForEver)
{
    // 25 segments of 16000 frames and 500 more, so the wrap to the start falls inside a segment;
    // the run below crosses it twice.
    const uint32_t frames = 400500;
    WriteSignal("crowd.wav", frames);
    Sound sound;
    sound.Load("crowd.wav", true);
    ASSERT_TRUE(sound.streamed);
    sound.Start(kLoopForever, true);
    EXPECT_EQ(sound.buffer->Volume(), -10000);   // a fade starts silent
    // The fade began at the lowest volume, so it is raised to full before samples are compared.
    sound.SetVolume(1.0f);
    StreamPlayer player(this, sound);
    player.Restart();
    std::vector<int16_t> left;
    ASSERT_TRUE(player.Play(frames * 2 + 40000, left));
    for (uint32_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], Signal(i % frames)) << "frame " << i;
    EXPECT_TRUE(sound.buffer->IsPlaying());
    EXPECT_FALSE(sound.ending);

    // Started again, the stream begins at its first sample.
    sound.Start(kLoopForever, false);
    player.Restart();
    left.clear();
    ASSERT_TRUE(player.Play(20000, left));
    for (uint32_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], Signal(i)) << "frame " << i;
}

TEST_F(SoundTest, ARestartIsNotOverwrittenByARefillFromBeforeIt)
{
    const uint32_t frames = 400500;
    WriteSignal("crowd.wav", frames);
    Sound sound;
    sound.Load("crowd.wav", true);
    ASSERT_TRUE(sound.streamed);
    const uint32_t segmentFrames = sound.segmentBytes / 2;
    StreamPlayer player(this, sound);
    std::vector<int16_t> left;
    // Expects the stream to have just been started, plays count frames and compares them with the
    // signal from sample 0. It reports the first wrong frame and returns false, so that the
    // caller's ASSERT can end the test.
    auto playsFromTheStart = [&](uint32_t count) {
        player.Restart();
        left.clear();
        if (!player.Play(count, left)) return false;
        for (uint32_t i = 0; i < left.size(); ++i)
            if (left[i] != Signal(i % frames)) {
                ADD_FAILURE() << "frame " << i;
                return false;
            }
        return true;
    };
    sound.Start(kLoopForever, false);
    // Goes past the first segment's end, so that segment has been refilled with later data and the
    // restart has to load it again.
    ASSERT_TRUE(playsFromTheStart(segmentFrames + 5000));

    // The refill the sound thread was about to make when the restart came: the
    // cursor is back in the segment it would write.
    sound.Start(kLoopForever, false);
    {
        // Refill is called with the stream lock held. It must decline, because writing now would
        // replace the segment being played with samples from further on.
        std::lock_guard<std::mutex> lock(g_SoundDevice.StreamLock());
        EXPECT_FALSE(sound.Refill());
    }
    // Longer than the whole buffer, so a wrong sample in any of the three segments would be heard.
    ASSERT_TRUE(playsFromTheStart(3 * segmentFrames + 5000));

    // A restart waiting for the stream lock while the cursor passes the end of a
    // segment, and with it the event that asks for a refill.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        sound.Start(kLoopForever, false);
        // Stops 100 frames short of the segment's end, so that the 200 frames mixed under the lock
        // carry the cursor across it.
        ASSERT_TRUE(playsFromTheStart(segmentFrames - 100));
        std::thread restart;
        {
            std::lock_guard<std::mutex> lock(g_SoundDevice.StreamLock());
            // Start has to wait for the lock held here. How far the new thread gets before the mix
            // is up to the scheduler, hence the ten rounds.
            restart = std::thread([&sound] { sound.Start(kLoopForever, false); });
            Mix(200);
        }
        // Joined only after the lock is given up; joining inside the block would wait for ever on
        // a thread that needs that lock.
        restart.join();
        ASSERT_TRUE(playsFromTheStart(2 * segmentFrames + 5000));
    }
}

TEST_F(SoundTest, ReleasingTheDeviceEndsTheStreamsItHeld)
{
    WriteSilence("long.wav", Pcm(1, 16, 8000), 800000);
    WriteSignal("blip.wav", 50);
    Sound stream;
    stream.Load("long.wav", true);
    Sound blip;
    blip.Load("blip.wav", false);
    ASSERT_TRUE(stream.streamed);
    stream.Start(kLoopForever, false);
    ASSERT_TRUE(g_SoundDevice.HasStreamThread());

    // The mixer goes with its buffers: the sound thread and the table go too,
    // and starting a sound afterwards touches no buffer.
    g_SoundDevice.Release();
    EXPECT_FALSE(g_SoundDevice.HasStreamThread());
    EXPECT_EQ(g_StreamCount, 0);
    EXPECT_EQ(g_StreamSounds[0], nullptr);
    EXPECT_EQ(g_StreamEvents[0], nullptr);
    stream.Start(1, false);
    blip.Start(1, false);
    g_SoundDevice.Play(&stream, 1, false);
    stream.Unload();
    blip.Unload();
    EXPECT_EQ(stream.buffer, nullptr);
}

TEST_F(SoundTest, AnEleventhStreamIsRefused)
{
    WriteSilence("long.wav", Pcm(1, 16, 8000), 800000);
    // Held by pointer because the stream table refers to the sounds by address, and a growing
    // vector would move them.
    std::vector<std::unique_ptr<Sound>> sounds;
    for (int i = 0; i < kMaxStreams + 1; ++i) {
        sounds.push_back(std::make_unique<Sound>());
        sounds.back()->Load("long.wav", true);
    }
    for (int i = 0; i < kMaxStreams; ++i) EXPECT_TRUE(sounds[i]->streamed && sounds[i]->buffer) << i;
    // The sound over the limit gets no buffer at all; it is not loaded as a static sound instead.
    EXPECT_EQ(sounds[kMaxStreams]->buffer, nullptr);
    EXPECT_FALSE(sounds[kMaxStreams]->streamed);
    EXPECT_EQ(g_StreamCount, kMaxStreams);

    // Removing one keeps the others together at the front of the table.
    sounds[2].reset();
    // Destroying a sound must free its place by itself. Entry 2 lies in the middle, so the ones
    // behind it have to move up, with sounds and events kept in step.
    EXPECT_EQ(g_StreamCount, kMaxStreams - 1);
    for (int i = 0; i < g_StreamCount; ++i) {
        EXPECT_NE(g_StreamSounds[i], nullptr);
        EXPECT_NE(g_StreamEvents[i], nullptr);
    }
    // The sound refused before can now take the freed place, so a failed load leaves it fit to be
    // loaded again.
    sounds[kMaxStreams]->Load("long.wav", true);
    EXPECT_TRUE(sounds[kMaxStreams]->streamed);
    sounds.clear();
    EXPECT_EQ(g_StreamCount, 0);
    EXPECT_FALSE(g_SoundDevice.HasStreamThread());
}

}  // namespace
