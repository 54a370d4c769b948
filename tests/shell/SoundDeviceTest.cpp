/*
 * Plays short interface sounds and one long file through the sound device, by default on SDL's
 * dummy driver, which needs no hardware. The short sounds are not streamed and stop by themselves;
 * the long one is streamed with the help of a thread that must be gone once it is unloaded.
 */
#include "platform/AudioOutput.h"
#include "shell/Sound.h"
#include "shell/SoundDevice.h"
#include "frontend/GameOptions.h"
#include "shell/UiSounds.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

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
        // Aborts because later tests would otherwise run in the wrong folder.
        if (previous_[0] && chdir(previous_) != 0) std::abort();
    }
    bool Entered() const { return entered_; }

private:
    char previous_[PATH_MAX] = {};
    bool entered_ = false;
};

bool WaitUntilStopped(const Sound& sound)
{
    // Gives up after 5000 sleeps of 1 ms, at least five seconds, so a stuck buffer fails the test
    // instead of hanging it.
    for (int i = 0; i < 5000 && sound.buffer->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !sound.buffer->IsPlaying();
}

TEST(SoundDevice, TheDummyDevicePlaysTheInterfaceSounds)
{
    // The last argument, 0, keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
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
        g_SoundDevice.Play(sound, 1, false);
        EXPECT_TRUE(sound->buffer->IsPlaying()) << sound->path;
    }
    // The output consumes the short sounds, which then stop by themselves.
    EXPECT_TRUE(WaitUntilStopped(*g_OkSound));
    EXPECT_TRUE(WaitUntilStopped(*g_FadeSound));

    // The long test file streams through the sound thread.
    Sound stream;
    stream.Load("sounds\\test_stream.wav", true);
    ASSERT_TRUE(stream.streamed);
    EXPECT_GT(stream.dataBytes, kStreamMinimumBytes);
    // A segment holds two seconds: at 44100 bytes per second, 88200 bytes.
    EXPECT_EQ(stream.segmentBytes, 2u * stream.bytesPerSecond);
    g_SoundDevice.Play(&stream, 1, false);
    uint32_t refills = g_SoundDevice.RefillCount();
    EXPECT_TRUE(stream.buffer->IsPlaying());
    // Unloads while the stream is still playing, the case in which the thread has to be stopped.
    stream.Unload();
    EXPECT_FALSE(g_SoundDevice.HasStreamThread());
    EXPECT_GE(g_SoundDevice.RefillCount(), refills);

    DeleteUiSounds();
    EXPECT_EQ(g_OkSound, nullptr);
    g_SoundDevice.Release();
    EXPECT_FALSE(g_SoundDevice.available);
}

}  // namespace
