/*
 * Checks a software mixer by sample value: each playback test writes known PCM bytes into a buffer
 * through a lock, starts it, pulls a set number of frames and compares the interleaved 16-bit
 * stereo that comes out. Playback advances by the frames pulled, so cursor positions and event
 * signals can be checked to the exact frame. Outside the rate conversion test, the buffers that
 * play share the mixer's rate, so one source frame gives one output frame.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

AudioFormat Format(int channels, int bits, uint32_t rate)
{
    AudioFormat format;
    format.channels = static_cast<uint16_t>(channels);
    format.bitsPerSample = static_cast<uint16_t>(bits);
    format.samplesPerSecond = rate;
    // Bytes in one frame across its channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    return format;
}

// Starts at offset 0 and must not exceed the buffer's size, so the lock comes back in one part. A
// failed ASSERT here leaves only this helper, not the calling test.
void Fill(AudioBuffer* buffer, const std::vector<uint8_t>& bytes)
{
    void* part1;
    void* part2;
    uint32_t size1;
    uint32_t size2;
    ASSERT_TRUE(buffer->Lock(0, static_cast<uint32_t>(bytes.size()), &part1, &size1, &part2, &size2));
    ASSERT_EQ(size2, 0u);
    memcpy(part1, bytes.data(), size1);
    buffer->Unlock();
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames)
{
    // Filled with a non-zero value, so a frame the mixer leaves unwritten can't pass for silence.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

std::vector<uint8_t> Bytes16(std::initializer_list<int16_t> samples)
{
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        bytes.push_back(static_cast<uint8_t>(s));
        // Low byte first; -32768 becomes 0, 128.
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return bytes;
}

TEST(AudioMixer, ConvertsEachPcmFormatToStereo16)
{
    struct Case {
        const char* what;
        AudioFormat format;
        std::vector<uint8_t> bytes;
        std::vector<int16_t> expected;   // left, right per frame
    };
    // 8-bit samples are unsigned around 128 and scale by 256: 0 gives (0 - 128) * 256 = -32768,
    // and 255 gives 32512. Mono goes to both sides.
    const std::vector<Case> cases = {
        {"16-bit mono", Format(1, 16, 8000), Bytes16({1000, -32768, 32767}), {1000, 1000, -32768, -32768, 32767, 32767}},
        {"16-bit stereo", Format(2, 16, 8000), Bytes16({100, -200, 300, -400}), {100, -200, 300, -400}},
        {"8-bit mono", Format(1, 8, 8000), {128, 0, 255}, {0, 0, -32768, -32768, 32512, 32512}},
        {"8-bit stereo", Format(2, 8, 8000), {129, 127}, {256, -256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer(8000);
        AudioBuffer* buffer = mixer.CreateBuffer(c.format, static_cast<uint32_t>(c.bytes.size()));
        ASSERT_NE(buffer, nullptr);
        Fill(buffer, c.bytes);
        buffer->Play(false);
        int frames = static_cast<int>(c.expected.size() / 2);
        // The extra frame shows that silence follows the data and that the buffer has stopped by
        // itself.
        std::vector<int16_t> out = Mix(mixer, frames + 1);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(out[i], c.expected[i]) << i;
        EXPECT_EQ(out[c.expected.size()], 0);
        EXPECT_FALSE(buffer->IsPlaying());
    }
}

TEST(AudioMixer, RefusesFormatsItCannotPlay)
{
    AudioMixer mixer(44100);
    EXPECT_EQ(mixer.CreateBuffer(Format(3, 16, 8000), 12), nullptr);
    EXPECT_EQ(mixer.CreateBuffer(Format(1, 24, 8000), 12), nullptr);
    EXPECT_EQ(mixer.CreateBuffer(Format(1, 16, 0), 12), nullptr);
    AudioFormat wrongAlign = Format(2, 16, 8000);
    // A 16-bit stereo frame takes 4 bytes, so 2 contradicts the other fields.
    wrongAlign.blockAlign = 2;
    EXPECT_EQ(mixer.CreateBuffer(wrongAlign, 12), nullptr);
}

TEST(AudioMixer, ConvertsTheRateByInterpolating)
{
    AudioMixer mixer(16000);
    AudioBuffer* buffer = mixer.CreateBuffer(Format(1, 16, 8000), 6);
    Fill(buffer, Bytes16({0, 1000, 2000}));
    buffer->Play(false);
    std::vector<int16_t> out = Mix(mixer, 7);
    // Each output frame moves half a source frame. The sixth falls at 2.5, past the last sample,
    // so 2000 is held; the seventh is silence.
    const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2000, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[2 * i], expected[i]) << i;
}

TEST(AudioMixer, OnceBuffersStopAtTheirEndAndLoopingOnesWrap)
{
    AudioMixer mixer(8000);
    AudioBuffer* once = mixer.CreateBuffer(Format(1, 16, 8000), 8);
    AudioBuffer* looping = mixer.CreateBuffer(Format(2, 16, 8000), 8);
    Fill(once, Bytes16({1, 2, 3, 4}));
    Fill(looping, Bytes16({10, 0, 20, 0}));
    // Positions are in bytes: 4 is the third mono frame, so only 3 and 4 play.
    once->SetCurrentPosition(4);
    EXPECT_EQ(once->GetCurrentPosition(), 4u);
    once->Play(false);
    looping->Play(true);
    std::vector<int16_t> out = Mix(mixer, 5);
    // 3 + 10 and 4 + 20, then the looping buffer alone.
    const int16_t left[] = {13, 24, 10, 20, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[2 * i], left[i]) << i;
    EXPECT_FALSE(once->IsPlaying());
    // Running out rewinds the cursor, while Stop below leaves it where it was.
    EXPECT_EQ(once->GetCurrentPosition(), 0u);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(looping->GetCurrentPosition(), 4u);
    looping->Stop();
    out = Mix(mixer, 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(looping->GetCurrentPosition(), 4u);
}

TEST(AudioMixer, VolumeIsInHundredthsOfADecibel)
{
    AudioMixer mixer(8000);
    AudioBuffer* buffer = mixer.CreateBuffer(Format(1, 16, 8000), 2);
    Fill(buffer, Bytes16({20000}));
    struct Case {
        int32_t volume;
        int16_t expected;
    };
    // The gain is 10^(volume / 2000), so -600 gives about 0.501 and 10024. Values above 0 count as
    // 0, which the last case leaves for the check after the loop.
    for (Case c : {Case{0, 20000}, Case{-600, 10024}, Case{-2000, 2000}, Case{-10000, 0}, Case{-20000, 0}, Case{500, 20000}}) {
        buffer->SetVolume(c.volume);
        buffer->SetCurrentPosition(0);
        buffer->Play(false);
        EXPECT_NEAR(Mix(mixer, 1)[0], c.expected, 1) << c.volume;
    }
    EXPECT_EQ(buffer->Volume(), 0);
}

TEST(AudioMixer, LocksComeInTwoPartsAcrossTheEnd)
{
    AudioMixer mixer(8000);
    AudioBuffer* buffer = mixer.CreateBuffer(Format(1, 8, 8000), 10);
    void* part1;
    void* part2;
    uint32_t size1;
    uint32_t size2;
    // Bytes 7 to 9 form the first part, and bytes 0 and 1 the second.
    ASSERT_TRUE(buffer->Lock(7, 5, &part1, &size1, &part2, &size2));
    EXPECT_EQ(size1, 3u);
    EXPECT_EQ(size2, 2u);
    EXPECT_FALSE(buffer->Lock(0, 1, &part1, &size1, &part2, &size2));   // one lock at a time
    memset(part1, 200, size1);
    memset(part2, 100, size2);
    buffer->Unlock();
    EXPECT_FALSE(buffer->Lock(10, 1, &part1, &size1, &part2, &size2));
    EXPECT_FALSE(buffer->Lock(0, 11, &part1, &size1, &part2, &size2));
    buffer->Play(false);
    std::vector<int16_t> out = Mix(mixer, 10);
    // (100 - 128) * 256 = -7168 and (200 - 128) * 256 = 18432; the bytes never written play as
    // silence.
    const int16_t expected[] = {-7168, -7168, 0, 0, 0, 0, 0, 18432, 18432, 18432};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[2 * i], expected[i]) << i;
}

TEST(AudioMixer, NotificationsSignalWhenTheCursorPassesThem)
{
    AudioMixer mixer(8000);
    AudioBuffer* buffer = mixer.CreateBuffer(Format(1, 16, 8000), 24);
    auto first = std::make_shared<AudioEvent>();
    auto second = std::make_shared<AudioEvent>();
    // Offsets are in bytes: 24 bytes make 12 frames, with byte 23 in frame 11.
    AudioNotification notifications[] = {{7, first}, {23, second}};
    ASSERT_TRUE(buffer->SetNotificationPositions(notifications, 2));
    AudioNotification outside[] = {{24, first}};
    // 24 is one past the last byte. The refused call leaves the earlier positions working.
    EXPECT_FALSE(buffer->SetNotificationPositions(outside, 1));
    buffer->Play(true);
    Mix(mixer, 3);   // frames 0 to 2: byte 7 is in frame 3
    EXPECT_FALSE(first->Consume());
    Mix(mixer, 1);
    EXPECT_TRUE(first->Consume());
    EXPECT_FALSE(first->Consume());   // auto-reset
    Mix(mixer, 7);
    EXPECT_FALSE(second->Consume());
    Mix(mixer, 1);
    EXPECT_TRUE(second->Consume());
    // The loop has wrapped, so frames 0 to 3 pass byte 7 again. The first wait returns that
    // event's index and resets it; the second finds none.
    Mix(mixer, 4);
    AudioEvent* both[] = {first.get(), second.get()};
    EXPECT_EQ(WaitForAudioEvents(both, 2, 0), 0);
    EXPECT_EQ(WaitForAudioEvents(both, 2, 0), -1);
}

}  // namespace
