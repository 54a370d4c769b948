/*
 * Tests the match's sound with generated tones and a mixer in memory, so no sound hardware is
 * needed. The fixture writes small WAV files into a temporary directory, installs the virtual
 * output and sets the volume options; Start then opens the device, loads the venue and starts the
 * music. Files and options that a test wants different are therefore changed before loading. Time
 * passes in two separate ways: the update calls move fades and timers, while Mix moves playback.
 * The last test runs on the installed data instead of the generated tones.
 */
#include "frontend/framework/MenuBase.h"
#include "platform/AudioOutput.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/WavFile.h"
#include "states/audio/MatchAudio.h"
#include "states/audio/MatchSoundHooks.h"
#include "tests/support/TempDir.h"
#include "world/venue/Arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kRate = 8000;
constexpr const char* kVenue = "BEACH";

// Hands out a mixer that it keeps owning, so the pointer from Open is valid until Close or the
// next Open. With refuse set, Open returns null and the device finds no output.
class VirtualOutput : public AudioOutputSource {
public:
    AudioMixer* Open() override
    {
        if (refuse) return nullptr;
        mixer = std::make_unique<AudioMixer>(kRate);
        return mixer.get();
    }
    void Close(AudioMixer*) override { mixer.reset(); }

    bool refuse = false;
    std::unique_ptr<AudioMixer> mixer;
};

// An overlay reduced to its ownMusic flag, which is how the tests tell a menu from the HUD; the
// other overrides do nothing.
class FakeOverlay : public MenuBase {
public:
    explicit FakeOverlay(bool music) { ownMusic = music ? 1 : 0; }
    void Init(Font*, IniFile*) override {}
    MenuUpdateResult Update(float, const MenuInput&, SoundSource*) override { return MenuUpdateResult::Stay(); }
    void Draw(uint8_t, Font*) override {}
    void Release() override {}
};

// Writes a 16-bit sawtooth that repeats every 40 samples, 200 Hz at this rate, and climbs from
// -10000 to 9500. A length of 0.2 s gives 1600 samples and 3200 bytes. A failed assertion here
// leaves this helper but does not stop the calling test.
void WriteTone(const std::string& path, float seconds)
{
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> bytes(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        const int16_t s = static_cast<int16_t>((i % 40) * 500 - 10000);
        bytes[2 * i] = static_cast<uint8_t>(s);
        // Low byte first, as WAV files store it: -10000 is 0xD8F0 and becomes F0, D8. The cast to
        // unsigned comes before the shift so that the sign is not shifted in.
        bytes[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8);
    }
    WaveFormat format;
    format.samplesPerSecond = kRate;
    format.bytesPerSecond = kRate * 2;
    const size_t slash = path.find_last_of('/');
    // A bare name such as "other.wav" has no directory to create.
    if (slash != std::string::npos) ASSERT_TRUE(MakeDirectories(path.substr(0, slash).c_str()));
    ASSERT_TRUE(WriteWavFile(path.c_str(), format, bytes.data(), static_cast<uint32_t>(bytes.size())));
}

// 50 s at 8000 Hz: 800,000 bytes, the size from which a sound streams.
constexpr float kStreamSeconds = 50.0f;

class MatchAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because all the tones below are written to relative paths.
        dir.Enter();
        SetAudioOutputSource(&output);
        g_GameOptions.sound = 1;
        g_GameOptions.music = 80;
        g_GameOptions.fx = 60;
        g_SoundDevice.SetSoundSwitch(&g_GameOptions.sound);
        // A fixed seed makes the random choice and spacing of the venue effects the same in each
        // run.
        SeedRandom(7);
        // One effect, one voice call and the menu track are enough: the other effects and voices
        // have no file here, so tests that listen for a sound use these.
        WriteTone("sounds/fischio_short_good.wav", 0.2f);
        WriteTone("sounds/voci/02/gole03.wav", 0.2f);
        WriteTone("sounds/credits.wav", 2.0f);
        const std::string venue = std::string("palazzetti/") + kVenue + "/sound/";
        for (const char* name :
             {"mare", "folla1", "folla2", "folla3", "folla4", "fx1", "fx2", "fx3", "fx4", "fx5", "music"})
            WriteTone(venue + name + ".wav", 1.0f);
    }

    void TearDown() override
    {
        // The match's sounds and the extra ones go before the device, and the device before its
        // output is uninstalled, so nothing is released after what it plays on.
        audio.Release();
        extra.clear();
        g_SoundDevice.Release();
        SetAudioOutputSource(nullptr);
        g_GameOptions.sound = 1;
    }

    // Files and options must be in their final state before this call, since it loads the sounds
    // and starts the music in one go.
    void Start()
    {
        g_SoundDevice.Create();
        ASSERT_TRUE(g_SoundDevice.available);
        audio.LoadSounds(kVenue, false);
        audio.StartMusic();
    }

    void Mix(float seconds)
    {
        // Two values per frame for left and right: 0.1 s is 800 frames and 1600 values. The mixed
        // samples are thrown away; what counts is that playback advances, because a sound cannot
        // reach its end without it.
        std::vector<int16_t> out(static_cast<size_t>(seconds * kRate) * 2);
        output.mixer->Mix(out.data(), static_cast<int>(out.size() / 2));
    }

    static bool Playing(const Sound* sound) { return sound && sound->IsPlaying(); }
    // Returns 1 as a marker when there is no sound or no buffer to ask.
    static int32_t Volume(const Sound* sound) { return sound && sound->buffer ? sound->buffer->Volume() : 1; }

    TempDir dir;
    VirtualOutput output;
    MatchAudio audio;
    // Sounds a test opens beside the match's own, to occupy stream places.
    std::vector<std::unique_ptr<Sound>> extra;
};

TEST_F(MatchAudioTest, SlotsAreNumberedAsTheScriptsAndTheNetworkName)
{
    // The 128 numbers run in blocks: effects 0 to 27, venue sounds 28 to 37, 22 calls of 4 voices
    // each from 38 to 125, then the two music tracks. The checks below take the ends of the
    // blocks, where a wrong block size would show.
    Start();
    EXPECT_EQ(audio.Slot(0), audio.effects[0]);
    EXPECT_NE(audio.effects[0]->buffer, nullptr);
    EXPECT_EQ(audio.Slot(27), audio.effects[27]);
    EXPECT_EQ(audio.Slot(28), audio.venue[kVenueSea]);
    EXPECT_EQ(audio.Slot(37), audio.venue[9]);
    // Call 20 ("gole03") in voice 2: 38 + 4 x 20 + 1.
    EXPECT_EQ(audio.Slot(119), audio.voices[20][1]);
    EXPECT_NE(audio.voices[20][1]->buffer, nullptr);
    EXPECT_EQ(audio.Slot(125), audio.voices[21][3]);
    EXPECT_EQ(audio.Slot(126), audio.arenaMusic);
    EXPECT_EQ(audio.Slot(127), audio.menuMusic);
    for (int outside : {-1, 128, 255, 100000}) {
        EXPECT_EQ(audio.Slot(outside), nullptr) << outside;
        // Playing and stopping an unknown number must simply return, since such numbers have no
        // sound behind them.
        audio.PlaySlot(outside, true);
        audio.StopSlot(outside);
    }
    // The excited crowd is "folla2", which the venue plays when its crowd gets excited.
    EXPECT_EQ(audio.ExcitedCrowdSound(), audio.venue[kVenueCrowdExcited]);
    Arena arena;
    audio.AttachVenue(&arena);
    arena.SetCrowdMood(1);
    EXPECT_TRUE(Playing(audio.venue[kVenueCrowdExcited]));
    // The arena outlives the sounds here, so releasing them has to clear its pointer, which would
    // otherwise dangle.
    audio.Release();
    EXPECT_EQ(arena.excitedSound, nullptr);

    // The simulation's calls through the installed hooks; numbers out of range play nothing.
    audio.LoadSounds(kVenue, false);
    MatchSoundHooks hooks(&audio);
    hooks.PlayEffect(0);
    EXPECT_TRUE(Playing(audio.effects[0]));
    // Each of these is one past the end: effect 28 after 27, call 22 after 21, voice 4 after 3.
    hooks.PlayEffect(28);
    hooks.PlayVoice(22, 0);
    hooks.PlayVoice(0, 4);
    audio.PlayCheer(1, 2);
    EXPECT_TRUE(Playing(audio.voices[20][1]));
    audio.PlayCheer(1, 4);
    // Hooks built without a MatchAudio must accept calls and do nothing.
    MatchSoundHooks none;
    none.PlayEffect(0);
}

TEST_F(MatchAudioTest, MissingVenueFilesLeaveSlotsEmptyAndTrainingHasNoCrowd)
{
    // Removed before loading, because a missing venue file is noticed there. The slot then stays
    // null, unlike a music track, which keeps its Sound without a buffer.
    RemoveFile((std::string("palazzetti/") + kVenue + "/sound/fx3.wav").c_str());
    g_SoundDevice.Create();
    audio.LoadSounds(kVenue, true);
    EXPECT_NE(audio.venue[kVenueSea], nullptr);
    // The crowd's files do exist, so these slots are empty because of the training flag passed to
    // LoadSounds.
    for (int slot = kVenueCrowd; slot <= kVenueCrowdReaction4; ++slot) EXPECT_EQ(audio.venue[slot], nullptr) << slot;
    EXPECT_EQ(audio.venue[kVenueFirstEffect + 2], nullptr);
    EXPECT_NE(audio.venue[kVenueFirstEffect], nullptr);
    // A crowd reaction needs both reactions.
    audio.PlayCrowd(3);
    audio.PlayCrowd(4);
}

// The five cases of the music update, with the overlays of a pause menu (menu music)
// and of the HUD (none) in the roles they play.
TEST_F(MatchAudioTest, MusicFollowsTheOverlaysThroughTheFiveCases)
{
    Start();
    FakeOverlay hud(false), menu(true), otherMenu(true);
    // 1. Plain play: the arena music, the sea and the crowd.
    EXPECT_TRUE(Playing(audio.arenaMusic));
    EXPECT_FALSE(Playing(audio.menuMusic));
    EXPECT_TRUE(Playing(audio.venue[kVenueSea]));
    EXPECT_TRUE(Playing(audio.venue[kVenueCrowd]));
    // The options 80 and 60 act as 0.8 and 0.6 of full volume, and every fade below scales these
    // two figures.
    EXPECT_EQ(Volume(audio.arenaMusic), VolumeTableEntry(0.8f));
    EXPECT_EQ(Volume(audio.effects[0]), VolumeTableEntry(0.6f));

    // 3. Entering a menu: halfway the match is at half volume and the menu music has begun.
    audio.UpdateMusic(0.5f, 0.5f, 0, &hud, &menu);
    EXPECT_EQ(Volume(audio.arenaMusic), VolumeTableEntry(0.4f));
    EXPECT_EQ(Volume(audio.menuMusic), VolumeTableEntry(0.4f));
    EXPECT_EQ(Volume(audio.effects[0]), VolumeTableEntry(0.3f));
    EXPECT_TRUE(Playing(audio.menuMusic));
    EXPECT_TRUE(Playing(audio.arenaMusic));
    // At the end of the fade the match sounds and the arena music stop.
    audio.UpdateMusic(0.0f, 0.0f, 0, &hud, &menu);
    EXPECT_FALSE(Playing(audio.arenaMusic));
    EXPECT_FALSE(Playing(audio.venue[kVenueSea]));
    EXPECT_FALSE(Playing(audio.venue[kVenueCrowd]));
    EXPECT_TRUE(Playing(audio.menuMusic));

    // 2. A menu open with nothing coming: nothing changes.
    audio.UpdateMusic(1.0f, 1.0f, 0, &menu, nullptr);
    EXPECT_FALSE(Playing(audio.arenaMusic));
    EXPECT_TRUE(Playing(audio.menuMusic));

    // 5. From one menu to another: the menu music plays on.
    audio.UpdateMusic(0.5f, 0.5f, 0, &menu, &otherMenu);
    EXPECT_FALSE(Playing(audio.arenaMusic));
    EXPECT_TRUE(Playing(audio.menuMusic));

    // 4. Leaving the menu: the match comes back, the menu music fades out and stops.
    audio.UpdateMusic(0.75f, 0.75f, 0, &menu, &hud);
    EXPECT_TRUE(Playing(audio.arenaMusic));
    EXPECT_TRUE(Playing(audio.venue[kVenueSea]));
    EXPECT_EQ(Volume(audio.arenaMusic), VolumeTableEntry(0.8f - 0.6f));
    EXPECT_EQ(Volume(audio.menuMusic), VolumeTableEntry(0.6f));
    EXPECT_EQ(Volume(audio.effects[0]), VolumeTableEntry(0.6f - 0.45f));
    audio.UpdateMusic(0.0f, 0.0f, 0, &menu, &hud);
    EXPECT_FALSE(Playing(audio.menuMusic));
    EXPECT_TRUE(Playing(audio.arenaMusic));
}

TEST_F(MatchAudioTest, WithTheMusicAtZeroAMenuFadesTheMatchButStartsNoMusic)
{
    // Set before Start, which would otherwise begin the arena music at the fixture's volume of 80.
    g_GameOptions.music = 0;
    Start();
    FakeOverlay hud(false), menu(true);
    EXPECT_FALSE(Playing(audio.arenaMusic));
    audio.UpdateMusic(0.5f, 0.5f, 0, &hud, &menu);
    EXPECT_EQ(Volume(audio.effects[0]), VolumeTableEntry(0.3f));
    EXPECT_FALSE(Playing(audio.menuMusic));
    audio.UpdateMusic(0.0f, 0.0f, 0, &hud, &menu);
    EXPECT_FALSE(Playing(audio.venue[kVenueSea]));
    EXPECT_FALSE(Playing(audio.menuMusic));
}

TEST_F(MatchAudioTest, SwitchingTheSoundOffStopsTheLoopsAndBothTracks)
{
    Start();
    FakeOverlay menu(true);
    audio.UpdateMusic(1.0f, 1.0f, 1, &menu, nullptr);
    EXPECT_TRUE(Playing(audio.menuMusic));
    // Changing the option stops nothing by itself here; the next music update has to notice it and
    // stop the loops.
    g_GameOptions.sound = 0;
    audio.UpdateMusic(1.0f, 1.0f, 1, &menu, nullptr);
    for (const Sound* sound : {audio.venue[kVenueSea], audio.venue[kVenueCrowd], audio.arenaMusic, audio.menuMusic})
        EXPECT_FALSE(Playing(sound));
    // Switched off, nothing starts again.
    audio.UpdateMusic(1.0f, 1.0f, 0, nullptr, nullptr);
    audio.PlayWhistle();
    // The first venue effect is due after 14 s at the latest, so in 100 s one would have played
    // with the sound on.
    audio.UpdateVenueEffects(100.0f);
    EXPECT_FALSE(Playing(audio.arenaMusic));
    EXPECT_FALSE(Playing(audio.effects[0]));
    for (const Sound* sound : audio.venue) EXPECT_FALSE(Playing(sound));
}

TEST_F(MatchAudioTest, AMissingTrackIsTriedOncePerState)
{
    RemoveFile((std::string("palazzetti/") + kVenue + "/sound/music.wav").c_str());
    Start();
    // A track that could not be read is a Sound without a buffer, so the check is on the buffer
    // and not on the pointer.
    EXPECT_EQ(audio.arenaMusic->buffer, nullptr);
    EXPECT_NE(audio.menuMusic->buffer, nullptr);
    // Even once the file is there, this state does not read it again.
    WriteTone(std::string("palazzetti/") + kVenue + "/sound/music.wav", 1.0f);
    // Repeated starts stand for the frames of a match: a failed load is remembered, so the disk is
    // not searched again at each one.
    for (int frame = 0; frame < 5; ++frame) audio.StartMusic();
    EXPECT_EQ(audio.arenaMusic->buffer, nullptr);
    audio.UpdateMusic(1.0f, 1.0f, 0, nullptr, nullptr);
    // The next state tries again.
    audio.LoadSounds(kVenue, false);
    audio.StartMusic();
    EXPECT_NE(audio.arenaMusic->buffer, nullptr);
}

TEST_F(MatchAudioTest, TheMatchNeverAsksForMoreStreamsThanTheTableHolds)
{
    // Start is not used, because the long files and the six outside streams have to be in place
    // before the match loads.
    g_SoundDevice.Create();
    const std::string venue = std::string("palazzetti/") + kVenue + "/sound/";
    // Together with the credits track these are five sounds long enough to stream, one more than
    // the four places that the six outside streams leave free.
    for (const char* name : {"mare", "folla1", "folla2", "music"}) WriteTone(venue + name + ".wav", kStreamSeconds);
    WriteTone("sounds/credits.wav", kStreamSeconds);
    WriteTone("other.wav", kStreamSeconds);
    // Six streams of the program already run.
    for (int i = 0; i < 6; ++i) {
        extra.push_back(std::make_unique<Sound>());
        extra.back()->Load("other.wav", true);
        ASSERT_TRUE(extra.back()->streamed);
    }
    audio.LoadSounds(kVenue, false);
    // Two places are kept for the music: the sea and the crowd stream, "folla2" plays from memory.
    EXPECT_TRUE(audio.venue[kVenueSea]->streamed);
    EXPECT_TRUE(audio.venue[kVenueCrowd]->streamed);
    EXPECT_FALSE(audio.venue[kVenueCrowdExcited]->streamed);
    EXPECT_NE(audio.venue[kVenueCrowdExcited]->buffer, nullptr);
    audio.StartMusic();
    EXPECT_TRUE(audio.arenaMusic->streamed);
    EXPECT_TRUE(audio.menuMusic->streamed);
    // Six outside streams, the sea, the crowd and the two tracks fill the table exactly.
    EXPECT_EQ(g_StreamCount, kMaxStreams);
    for (const Sound* sound : {audio.venue[kVenueSea], audio.venue[kVenueCrowd], audio.arenaMusic, audio.menuMusic})
        EXPECT_NE(sound->buffer, nullptr);
    EXPECT_EQ(audio.streamsUsed, 4);
    audio.Release();
    // The match gives back its own four places and leaves those of the other sounds alone.
    EXPECT_EQ(g_StreamCount, 6);
}

TEST_F(MatchAudioTest, VenueEffectsComeAtRandomAndNeverTwiceInARow)
{
    Start();
    const float first = audio.venueEffectTimer;
    EXPECT_GE(first, 10.0f);
    EXPECT_LE(first, 14.0f);
    // Just before the timer runs out nothing plays.
    audio.UpdateVenueEffects(first - 0.05f);
    for (int k = 0; k < kVenueEffectCount; ++k) EXPECT_FALSE(Playing(audio.venue[kVenueFirstEffect + k]));
    int previous = audio.lastVenueEffect;
    int played = 0;
    float sinceLast = first - 0.05f;
    // 4000 frames of 0.1 s are 400 s. With at most about 22 s between effects some 18 fit in, well
    // above the 10 asked for at the end.
    for (int frame = 0; frame < 4000; ++frame) {
        audio.UpdateVenueEffects(0.1f);
        sinceLast += 0.1f;
        // A change of the last effect is taken as the sign that one was played, which works
        // because the same one does not follow itself.
        if (audio.lastVenueEffect != previous) {
            // The first as soon as its timer has run out, the others 12.0 to 21.9 s apart.
            if (played == 0)
                EXPECT_EQ(frame, 0);
            else {
                EXPECT_GE(sinceLast, 12.0f);
                // The longest gap of 21.9 s can be overrun by one 0.1 s frame, and the rest of the
                // margin absorbs float rounding.
                EXPECT_LT(sinceLast, 22.1f);
            }
            EXPECT_TRUE(Playing(audio.venue[kVenueFirstEffect + audio.lastVenueEffect]));
            previous = audio.lastVenueEffect;
            sinceLast = 0.0f;
            ++played;
        }
        // Lets the one-second tones run out; otherwise an effect would still count as playing when
        // the next is due and put it off.
        Mix(0.1f);
    }
    EXPECT_GE(played, 10);
}

TEST_F(MatchAudioTest, AnEffectStillPlayingPutsTheNextOffASecond)
{
    const std::string venue = std::string("palazzetti/") + kVenue + "/sound/";
    // Replaces the one-second effects with 30 s ones before they are loaded. Mix is not called in
    // this test, so the effect that starts keeps playing.
    for (int k = 1; k <= 5; ++k) WriteTone(venue + "fx" + std::to_string(k) + ".wav", 30.0f);
    Start();
    audio.UpdateVenueEffects(audio.venueEffectTimer + 0.01f);
    const int playing = audio.lastVenueEffect;
    ASSERT_TRUE(Playing(audio.venue[kVenueFirstEffect + playing]));
    // The timer has run out again, but the effect is still playing: the wait is set to exactly 1
    // s, without the 0.01 s overrun, and no other effect is chosen.
    audio.UpdateVenueEffects(audio.venueEffectTimer + 0.01f);
    EXPECT_FLOAT_EQ(audio.venueEffectTimer, 1.0f);
    EXPECT_EQ(audio.lastVenueEffect, playing);
}

TEST_F(MatchAudioTest, AVenueWithoutItsPreviousEffectGoesOnToTheNext)
{
    const std::string venue = std::string("palazzetti/") + kVenue + "/sound/";
    for (int k = 1; k <= 5; ++k) RemoveFile((venue + "fx" + std::to_string(k) + ".wav").c_str());
    Start();
    int changes = 0;
    int previous = audio.lastVenueEffect;
    for (int i = 0; i < 10; ++i) {
        // A step of 30 s is longer than any wait between effects, so each call is due. The choice
        // must move on each time although the chosen slot is empty, or the effects would get stuck
        // on a missing one.
        audio.UpdateVenueEffects(30.0f);
        if (audio.lastVenueEffect != previous) ++changes;
        previous = audio.lastVenueEffect;
        EXPECT_GE(audio.venueEffectTimer, 12.0f - 30.0f);
    }
    EXPECT_EQ(changes, 10);
}

TEST_F(MatchAudioTest, WithoutADeviceNothingIsLoadedAndNothingFails)
{
    // Refusal has to be set before Create, which asks the output for a mixer.
    output.refuse = true;
    g_SoundDevice.Create();
    ASSERT_FALSE(g_SoundDevice.available);
    audio.LoadSounds(kVenue, false);
    audio.StartMusic();
    FakeOverlay menu(true);
    // The usual calls of a match, entering a menu and staying in it included, must cope with every
    // slot being null.
    audio.UpdateMusic(0.5f, 0.5f, 0, nullptr, &menu);
    audio.UpdateMusic(1.0f, 1.0f, 1, &menu, nullptr);
    audio.UpdateVenueEffects(100.0f);
    audio.PlayWhistle();
    audio.PlayCrowd(3);
    for (int n = 0; n < kSoundSlotCount; ++n) EXPECT_EQ(audio.Slot(n), nullptr);
    EXPECT_EQ(audio.ExcitedCrowdSound(), nullptr);
}

// The installed data set has every sound a match opens, at every venue, and the two
// tracks stream.
TEST(InstalledMatchSounds, EveryVenueHasEverySoundAndStreamsItsMusic)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    // This test does not use the fixture, so it installs and removes its own output and restores
    // the working directory itself.
    VirtualOutput output;
    SetAudioOutputSource(&output);
    g_SoundDevice.Create();
    ASSERT_TRUE(g_SoundDevice.available);
    for (const char* venue : {"CAMPING", "CITY", "COUNTRYSIDE", "LIGHT HOUSE", "MANSION", "TROPICAL ISLAND"}) {
        SCOPED_TRACE(venue);
        // A new object for each venue, gone at the end of the loop body, so that one venue's
        // sounds are not held while the next is loaded.
        MatchAudio audio;
        audio.LoadSounds(venue, false);
        for (int i = 0; i < kEffectSoundCount; ++i) EXPECT_NE(audio.effects[i]->buffer, nullptr) << "effect " << i;
        for (int call = 0; call < kVoiceCallCount; ++call)
            for (int voice = 0; voice < kVoiceCount; ++voice)
                EXPECT_NE(audio.voices[call][voice]->buffer, nullptr) << "call " << call << " voice " << voice;
        for (int slot = 0; slot < kVenueSoundCount; ++slot) {
            // Fatal, because the next check dereferences the slot.
            ASSERT_NE(audio.venue[slot], nullptr) << "venue sound " << slot;
            EXPECT_NE(audio.venue[slot]->buffer, nullptr) << "venue sound " << slot;
        }
        audio.StartMusic();
        EXPECT_TRUE(audio.arenaMusic->streamed);
        EXPECT_TRUE(audio.menuMusic->streamed);
        EXPECT_LE(g_StreamCount, kMaxStreams);
    }
    // The last MatchAudio has ended with the loop, so no match sound is left when the device goes,
    // and the device goes before the output.
    g_SoundDevice.Release();
    SetAudioOutputSource(nullptr);
    ASSERT_EQ(chdir(here), 0);
}

}  // namespace
