/*
 * Asks Arena whether the sun is hidden from an eye point, and what it makes of a crowd mood set
 * from outside. The occlusion test puts the ball, a box body and the net in the way of the segment
 * from sun to eye. The mood tests use an Arena with no venue loaded, which can still clamp the
 * mood and start a sound. In the sound test the device must exist before the sound is loaded, and
 * the sound is stopped and unloaded before the device goes.
 */
#include "platform/AudioOutput.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/WavFile.h"
#include "tests/support/TempDir.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "world/venue/BodyOccluder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(SunOcclusion, BallBodiesAndNetHideTheSun)
{
    Net net;
    net.InitSimulation();
    const Vec3 sun{-60, 60, 10};
    const Vec3 eye{60, 5, 10};  // looking up across the net at the sun
    const std::vector<const SunOccluder*> none;
    EXPECT_FALSE(Arena::IsSunOccluded(sun, eye, nullptr, nullptr, none)) << "no net: nothing occludes";

    // The ball on the line between them, and beside it.
    const Vec3 onLine{0, 32.5f, 10.5f};
    // At x 0 the line from sun to eye passes y 32.5, z 10, so onLine is 0.5 off it and aside is 3
    // off.
    const Vec3 aside{0, 32.5f, 13};
    EXPECT_TRUE(Arena::IsSunOccluded(sun, eye, &net, &onLine, none));
    EXPECT_FALSE(Arena::IsSunOccluded(sun, eye, &net, &aside, none));

    // A body across the line; with the eye above 33 only the ball counts.
    Aabb box;
    box.Reset();
    box.Extend(Vec3{20, 0, 8});
    box.Extend(Vec3{24, 25, 12});
    // Between x 20 and 24 the line is about 21.5 to 23.3 high, under the box top of 25.
    const BoxOccluder body(box);
    const std::vector<const SunOccluder*> bodies{&body};
    EXPECT_TRUE(Arena::IsSunOccluded(sun, eye, &net, nullptr, bodies));
    EXPECT_FALSE(Arena::IsSunOccluded(sun, Vec3{60, 34, 10}, &net, nullptr, bodies));
    const BodyOccluder absent(nullptr);
    EXPECT_FALSE(absent.SegmentHits(sun, eye));

    // Through a knot of the net, and through one of its holes.
    EXPECT_TRUE(Arena::IsSunOccluded(Vec3{-60, 15, 4}, Vec3{60, 15, 4}, &net, nullptr, none));
    EXPECT_FALSE(Arena::IsSunOccluded(Vec3{-60, 16, 3}, Vec3{60, 16, 3}, &net, nullptr, none));
}

TEST(ArenaState, CrowdMoodFromOutsideIsClampedAndEmptyArenaIsQuiet)
{
    Arena arena;
    arena.SetCrowdMood(52);
    EXPECT_EQ(arena.crowdMood, 2);
    arena.SetCrowdMood(-4);
    EXPECT_EQ(arena.crowdMood, 0);
    arena.SetCrowdMood(1);
    EXPECT_EQ(arena.crowdMood, 1);
    // With nothing loaded the step and the collision are harmless.
    arena.Update(0.5f);
    Vec3 point, normal;
    EXPECT_FALSE(arena.CollideSphere(Vec3{150, 0.5f, 150}, 1, point, normal));
    EXPECT_FALSE(arena.LoadCollision("No such venue"));
}

TEST(ArenaState, OnlyTheExcitedCrowdStartsTheExcitedSound)
{
    // The last argument 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir scratch;
    SetAudioOutputSource(nullptr);
    g_GameOptions.sound = 1;
    g_SoundDevice.Create();
    ASSERT_TRUE(g_SoundDevice.available);
    WaveFormat format;
    format.channels = 1;
    format.bitsPerSample = 16;
    format.samplesPerSecond = 22050;
    format.blockAlign = 2;
    format.bytesPerSecond = 44100;
    const std::vector<uint8_t> silence(format.bytesPerSecond * 5, 0);  // long enough to be still playing
    const std::string path = scratch.File("folla2.wav");
    ASSERT_TRUE(WriteWavFile(path.c_str(), format, silence.data(), static_cast<uint32_t>(silence.size())));
    Sound excited;
    excited.Load(path.c_str(), false);
    ASSERT_NE(excited.buffer, nullptr);
    Arena arena;
    arena.excitedSound = &excited;
    // Mood 1 comes last, so the others are judged before the sound has ever started.
    for (const int mood : {0, 2, 52, -4, 1}) {
        arena.SetCrowdMood(mood);
        EXPECT_EQ(excited.buffer->IsPlaying(), mood == 1) << mood;
    }
    g_SoundDevice.Stop(&excited);
    // Cleared before Unload, so the arena does not keep a pointer to a sound whose buffer is gone.
    arena.excitedSound = nullptr;
    excited.Unload();
    g_SoundDevice.Release();
}
