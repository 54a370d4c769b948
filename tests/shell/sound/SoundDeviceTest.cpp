#include "platform/AudioOutput.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/UiSounds.h"
#include "shell/sound/WavFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The installed data set as the working directory, as the game runs.
class InDataSet {
public:
    InDataSet()
    {
        if (!getcwd(previous_, sizeof previous_)) previous_[0] = 0;
        entered_ = chdir(DNV_TEST_DATA) == 0;
    }
    ~InDataSet()
    {
        if (previous_[0] && chdir(previous_) != 0) std::abort();
    }
    bool Entered() const { return entered_; }

private:
    char previous_[PATH_MAX] = {};
    bool entered_ = false;
};

// Waits, up to five seconds of real time, until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition)
{
    for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

TEST(SoundDevice, TheDummyDevicePlaysTheInterfaceSounds)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir scratch;
    InDataSet data;
    ASSERT_TRUE(data.Entered());
    SetAudioOutputSource(nullptr);
    g_GameOptions.sound = 1;
    g_SoundDevice.Create();
    ASSERT_TRUE(g_SoundDevice.available);
    CreateUiSounds();
    for (Sound* sound : {g_ChangeSound, g_OkSound, g_FadeSound}) {
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->buffer, nullptr) << sound->path;
        EXPECT_FALSE(sound->streamed);
        // Looping, the sound plays until stopped, and the output moves its cursor.
        g_SoundDevice.Play(sound, kLoopForever, false);
        EXPECT_TRUE(sound->buffer->IsPlaying()) << sound->path;
        EXPECT_TRUE(WaitFor([sound] { return sound->buffer->GetCurrentPosition() != 0; })) << sound->path;
        g_SoundDevice.Stop(sound);
        EXPECT_FALSE(sound->buffer->IsPlaying()) << sound->path;
        // Once, the output consumes it and it stops by itself.
        g_SoundDevice.Play(sound, 1, false);
        EXPECT_TRUE(WaitFor([sound] { return !sound->buffer->IsPlaying(); })) << sound->path;
    }

    // The long test file streams through the sound thread.
    Sound stream;
    stream.Load("sounds\\test_stream.wav", true);
    ASSERT_TRUE(stream.streamed);
    EXPECT_GT(stream.dataBytes, kStreamMinimumBytes);
    EXPECT_EQ(stream.segmentBytes, 2u * stream.bytesPerSecond);
    stream.Unload();
    EXPECT_FALSE(g_SoundDevice.HasStreamThread());

    // A stream of a third of a second per segment: the real output passes a
    // segment's end soon and the sound thread refills it.
    WaveFormat fast;
    fast.channels = 2;
    fast.bitsPerSample = 16;
    fast.samplesPerSecond = 200000;
    fast.blockAlign = 4;
    fast.bytesPerSecond = 800000;
    std::vector<uint8_t> silence(kStreamMinimumBytes, 0);
    std::string fastPath = scratch.File("fast.wav");
    ASSERT_TRUE(WriteWavFile(fastPath.c_str(), fast, silence.data(), kStreamMinimumBytes));
    stream.Load(fastPath.c_str(), true);
    ASSERT_TRUE(stream.streamed);
    uint32_t refills = g_SoundDevice.RefillCount();
    g_SoundDevice.Play(&stream, kLoopForever, false);
    EXPECT_TRUE(WaitFor([refills] { return g_SoundDevice.RefillCount() > refills; }));
    stream.Unload();
    EXPECT_FALSE(g_SoundDevice.HasStreamThread());

    DeleteUiSounds();
    EXPECT_EQ(g_OkSound, nullptr);
    g_SoundDevice.Release();
    EXPECT_FALSE(g_SoundDevice.available);
}

}  // namespace
