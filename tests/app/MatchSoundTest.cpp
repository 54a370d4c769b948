// The sounds of a computer match in the real match state, started as the program
// starts it and heard through a mixer the test pulls: the venue's music, sea and
// crowd, the whistle, the touches and bounces, the athletes' calls and the crowd's
// reactions; and silence with the SOUND option off.
#include "app/AppInit.h"
#include "app/QuickStart.h"
#include "frontend/framework/MenuBase.h"
#include "platform/AudioOutput.h"
#include "shell/GameState.h"
#include "shell/display/MainWindow.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "states/GameStateParentGame.h"
#include "states/audio/MatchAudio.h"
#include "tests/support/DataSet.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr uint32_t kRate = 11025;
constexpr float kFrame = 0.05f;

// Stands in for the sound device. It owns the mixer, and the sound advances only when a test calls
// Mix; after Close the mixer is null until the next Open.
class VirtualOutput : public AudioOutputSource {
public:
    AudioMixer* Open() override
    {
        mixer = std::make_unique<AudioMixer>(kRate);
        return mixer.get();
    }
    void Close(AudioMixer*) override { mixer.reset(); }
    std::unique_ptr<AudioMixer> mixer;
};

// A slot without a sound counts as not playing.
bool Playing(const Sound* sound) { return sound && sound->IsPlaying(); }

// What was heard over the frames of a match.
struct Heard {
    bool arenaMusic = false, sea = false, crowd = false, whistle = false, touch = false, voice = false,
         reaction = false, excited = false;
    int frames = 0;
};

class MatchSoundTest : public ::testing::Test {
protected:
    // With 255 the quick start leads to a match; the drill tests below pass 14 and reach the
    // training state.
    void SetUp() override { Start(255); }

    // The data folder, the audio output, the window and the quick start are all in place before
    // AppInit runs. A failed ASSERT only leaves this function, but gtest then skips the test body
    // and still runs TearDown.
    void Start(int drill)
    {
        CopyDataSet(dir);
        dir.Enter();
        SetAudioOutputSource(&output);
        g_MainWindow = g_MainDC = CreateMainWindow();
        ASSERT_NE(g_MainWindow, nullptr);
        g_QuickStart = QuickStart{};
        g_QuickStart.active = true;
        g_QuickStart.allComputer = true;
        g_QuickStart.drill = drill;
        ASSERT_TRUE(AppInit());
    }

    void TearDown() override
    {
        // The program shuts down while its window and audio output still exist; they are taken
        // away after it.
        AppShutdown();
        DestroyPlatformWindow(g_MainWindow);
        g_MainWindow = g_MainDC = nullptr;
        SetAudioOutputSource(nullptr);
        g_QuickStart = QuickStart{};
    }

    // Frames of play until every sound of a point was heard or the time is up.
    Heard Play(float seconds)
    {
        Heard heard;
        // One frame of sound: 0.05 s x 11025 is 551.25, cut to 551, with two samples each, so 1102
        // values. Mix is given the 551.
        std::vector<int16_t> mixed(static_cast<size_t>(kFrame * kRate) * 2);
        for (float t = 0; t < seconds; t += kFrame) {
            UpdateGameState(kFrame);
            if (output.mixer) output.mixer->Mix(mixed.data(), static_cast<int>(mixed.size() / 2));
            // Fetched anew each frame, as the state may change during the update. Frames before
            // the match state runs are not counted in heard.frames, but they do use up the time.
            GameStateParentGame* play = GetPlayState();
            if (!play || play->id != kStateInGame || !play->audio) continue;
            ++heard.frames;
            const MatchAudio& audio = *play->audio;
            // Each flag stays set once its sound was found playing after a frame's mix, so sounds
            // need not overlap to be counted together.
            heard.arenaMusic |= Playing(audio.arenaMusic);
            heard.sea |= Playing(audio.venue[kVenueSea]);
            heard.crowd |= Playing(audio.venue[kVenueCrowd]);
            heard.whistle |= Playing(audio.effects[kEffectWhistle]);
            // Starts at 1, so effect 0 never counts as a touch.
            for (int i = 1; i < kEffectSoundCount; ++i) heard.touch |= Playing(audio.effects[i]);
            for (const auto& call : audio.voices)
                for (const Sound* voice : call) heard.voice |= Playing(voice);
            heard.reaction |= Playing(audio.venue[kVenueCrowdReaction3]) || Playing(audio.venue[kVenueCrowdReaction4]);
            heard.excited |= Playing(audio.venue[kVenueCrowdExcited]);
            // Ends early once all eight were heard; otherwise, as with the sound off, the whole
            // time is played.
            if (heard.arenaMusic && heard.sea && heard.crowd && heard.whistle && heard.touch && heard.voice &&
                heard.reaction && heard.excited)
                break;
        }
        return heard;
    }

    TempDir dir;
    VirtualOutput output;
};

TEST_F(MatchSoundTest, AComputerMatchSoundsItsVenueItsTouchesAndItsPoints)
{
    g_GameOptions.sound = 1;
    g_GameOptions.music = 60;
    g_GameOptions.fx = 80;
    const Heard heard = Play(90.0f);
    // Tells a match that never started apart from one that ran without its sounds.
    ASSERT_GT(heard.frames, 0) << "the match state never ran";
    EXPECT_TRUE(heard.arenaMusic);
    EXPECT_TRUE(heard.sea);
    EXPECT_TRUE(heard.crowd);
    EXPECT_TRUE(heard.whistle);
    EXPECT_TRUE(heard.touch);
    EXPECT_TRUE(heard.voice);
    EXPECT_TRUE(heard.reaction);
    EXPECT_TRUE(heard.excited);
}

// The pause menu has music of its own: over its cross-fade the match fades out and the
// menu music in.
TEST_F(MatchSoundTest, ThePauseMenuBringsTheMenuMusic)
{
    g_GameOptions.sound = 1;
    g_GameOptions.music = 60;
    g_GameOptions.fx = 80;
    // The match music must have been heard first, or its absence at the end would prove nothing.
    ASSERT_TRUE(Play(8.0f).arenaMusic);
    GameStateParentGame* play = GetPlayState();
    ASSERT_NE(play, nullptr);
    play->OpenPauseMenu();
    ASSERT_NE(play->nextOverlay, nullptr);
    ASSERT_EQ(play->nextOverlay->ownMusic, 1);
    // OpenPauseMenu leaves the menu waiting in nextOverlay; the test starts it by hand here.
    play->InitNextOverlay();
    std::vector<int16_t> mixed(static_cast<size_t>(kFrame * kRate) * 2);
    // 40 frames of 0.05 s give the cross-fade 2 s to finish.
    for (int frame = 0; frame < 40; ++frame) {
        UpdateGameState(kFrame);
        output.mixer->Mix(mixed.data(), static_cast<int>(mixed.size() / 2));
    }
    // The match must still be the same object, since the checks below read its sounds through the
    // old pointer.
    ASSERT_EQ(GetPlayState(), play);
    EXPECT_TRUE(Playing(play->audio->menuMusic));
    EXPECT_FALSE(Playing(play->audio->arenaMusic));
    EXPECT_FALSE(Playing(play->audio->venue[kVenueSea]));
    EXPECT_FALSE(Playing(play->audio->venue[kVenueCrowd]));
}

TEST_F(MatchSoundTest, WithTheSoundOffTheMatchIsSilent)
{
    g_GameOptions.sound = 0;
    const Heard heard = Play(30.0f);
    // Without any match frames the silence below would pass for the wrong reason.
    ASSERT_GT(heard.frames, 0);
    EXPECT_FALSE(heard.arenaMusic || heard.sea || heard.crowd || heard.whistle || heard.touch || heard.voice ||
                 heard.reaction || heard.excited);
}

class DrillSoundTest : public MatchSoundTest {
protected:
    // Replaces the match's SetUp without calling it, so the program is started only once.
    void SetUp() override { Start(14); }
};

// A drill has the sea, the music and the touches, but no crowd.
TEST_F(DrillSoundTest, ADrillHasTheSeaAndTheMusicButNoCrowd)
{
    g_GameOptions.sound = 1;
    g_GameOptions.music = 60;
    g_GameOptions.fx = 80;
    std::vector<int16_t> mixed(static_cast<size_t>(kFrame * kRate) * 2);
    bool sea = false, music = false, heardTraining = false;
    // 200 frames are 10 s, start-up included, and the loop has no early end.
    for (int frame = 0; frame < 200; ++frame) {
        UpdateGameState(kFrame);
        output.mixer->Mix(mixed.data(), static_cast<int>(mixed.size() / 2));
        GameStateParentGame* play = GetPlayState();
        if (!play || play->id != kStateTraining || !play->audio) continue;
        heardTraining = true;
        // The crowd's slots must be empty in every training frame, which is stricter than not
        // playing.
        for (int slot = kVenueCrowd; slot <= kVenueCrowdReaction4; ++slot) EXPECT_EQ(play->audio->venue[slot], nullptr);
        sea |= Playing(play->audio->venue[kVenueSea]);
        music |= Playing(play->audio->arenaMusic);
    }
    EXPECT_TRUE(heardTraining);
    EXPECT_TRUE(sea);
    EXPECT_TRUE(music);
}

}  // namespace
