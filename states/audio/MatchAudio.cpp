/*
 * Loads, mixes, plays and releases the sounds of one match or drill. LoadSounds fills the tables,
 * AttachVenue then lends a crowd sound to the arena, and StartMusic reads the two tracks last; the
 * order matters because LoadSounds begins with Release, which detaches the arena. UpdateMusic
 * turns the options and the overlay fade into volumes and loop starts or stops, while
 * UpdateVenueEffects runs a timer for random effects. Venue entries stay null when a file is
 * missing or a drill leaves out the crowd, so the code that walks the tables tests each pointer.
 */
#include "states/audio/MatchAudio.h"

#include "frontend/framework/MenuBase.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"
#include "shell/sound/WavFile.h"
#include "world/venue/Arena.h"

#include <cstdio>

namespace {

// The position in this table is the effect's slot number, so reordering the names changes which
// sound a number plays.
const char* const kEffectNames[kEffectSoundCount] = {
    "fischio_short_good",
    "rimbalzi\\corpo_1",
    "rimbalzi\\corpo_2",
    "rimbalzi\\corpo_3",
    "colpi\\bagher_01",
    "colpi\\bagher_02",
    "colpi\\muro_1",
    "colpi\\muro_2",
    "colpi\\palleggio_01",
    "colpi\\palleggio_02",
    "colpi\\palleggio_03",
    "colpi\\palleggio_04",
    "colpi\\palleggio_05",
    "colpi\\palleggio_06",
    "colpi\\save_1",
    "colpi\\save_2",
    "colpi\\save_3",
    "colpi\\save_4",
    "colpi\\schiacciata_01",
    "colpi\\schiacciata_02",
    "colpi\\schiacciata_03",
    "colpi\\schiacciata_04",
    "colpi\\battuta_1",
    "colpi\\battuta_2",
    "rimbalzi\\ball_sand_pall",
    "rimbalzi\\ball_sand_schiacc",
    "rimbalzi\\rete_2",
    "rimbalzi\\palo_metal",
};

// The row is the call number: "gole01" must stay at row 18, where kCheerFirstCall points.
const char* const kVoiceCallNames[kVoiceCallCount] = {
    "gtuffo01",   "gtuffo02",   "gtuffo03",   "galzata01",  "galzata02", "galzata03", "gbattuta01", "gbattuta02",
    "gbattuta03", "gattacco01", "gattacco02", "gattacco03", "gbagher01", "gbagher02", "gbagher03",  "gmia01",
    "gmia02",     "gmia03",     "gole01",     "gole02",     "gole03",    "gole04",
};

// The order must match the kVenue constants: "fx1" sits at 5, which is kVenueFirstEffect.
const char* const kVenueSoundNames[kVenueSoundCount] = {
    "mare", "folla1", "folla2", "folla3", "folla4", "fx1", "fx2", "fx3", "fx4", "fx5",
};

// The two tracks are loaded after the venue's sounds: keep their places in the table.
constexpr int kMusicStreams = 2;

// The option is a percentage: 80 gives a level of 0.8.
float MusicLevel() { return g_GameOptions.music / 100.0f; }
float FxLevel() { return g_GameOptions.fx / 100.0f; }
bool DeviceReady() { return g_SoundDevice.available && g_SoundDevice.device; }

void Tick(void (*progress)())
{
    if (progress) progress();
}

void DeleteSound(Sound*& sound)
{
    delete sound;
    // Clearing the pointer lets Release run again, as the destructor does, without deleting twice.
    sound = nullptr;
}

// Whether a file would be streamed if allowed: its data reaches the streaming size.
bool WouldStream(const char* path)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    WavFileInfo info;
    // A missing file or an unreadable header answers false, so the caller then asks for a whole
    // load.
    const bool big = ReadWavHeader(file, info) && info.dataBytes >= kStreamMinimumBytes;
    fclose(file);
    return big;
}

}  // namespace

MatchAudio::MatchAudio() = default;

MatchAudio::~MatchAudio() { Release(); }

void MatchAudio::LoadStreamable(Sound* sound, const char* path)
{
    // The stream table is shared by the whole program: a sound that finds no place in
    // it plays whole from memory instead of going silent.
    bool stream = false;
    if (WouldStream(path)) {
        std::lock_guard<std::mutex> lock(g_SoundDevice.StreamLock());
        // Until musicTried is set, two places are held back, so venue sounds stream only while
        // fewer than kMaxStreams - 2 are taken.
        stream = g_StreamCount < kMaxStreams - (musicTried ? 0 : kMusicStreams);
    }
    sound->Load(path, stream);
    // Counts what Load really did, since the request to stream may not have been met.
    if (sound->streamed) ++streamsUsed;
}

void MatchAudio::LoadVenueSound(int slot, const char* name, bool training)
{
    char path[kSoundPathSize];
    snprintf(path, sizeof path, "palazzetti\\%s\\sound\\%s.wav", venueFolder, name);
    // The slot stays null without a file, unlike effects and voices, which get a Sound object
    // before loading.
    if (!FileExists(path)) return;
    if (training && slot >= kVenueCrowd && slot <= kVenueCrowdReaction4) return;
    venue[slot] = new Sound();
    LoadStreamable(venue[slot], path);
    venue[slot]->SetVolume(FxLevel());
}

void MatchAudio::LoadSounds(const char* folder, bool training, void (*progress)())
{
    if (!DeviceReady()) return;
    // Drops the sounds of an earlier load, since the loops below overwrite the pointers. It also
    // detaches the arena, so AttachVenue has to follow this method.
    Release();
    snprintf(venueFolder, sizeof venueFolder, "%s", folder ? folder : "");
    // Must be false before the venue sounds load, because LoadStreamable keeps the tracks' two
    // places only while it is.
    musicTried = false;

    // Both tracks are created empty here; StartMusic does nothing unless both objects exist.
    arenaMusic = new Sound();
    menuMusic = new Sound();
    Tick(progress);

    char path[kSoundPathSize];
    for (int i = 0; i < kEffectSoundCount; ++i) {
        snprintf(path, sizeof path, "sounds\\%s.wav", kEffectNames[i]);
        effects[i] = new Sound();
        effects[i]->Load(path, false);
        effects[i]->SetVolume(FxLevel());
        Tick(progress);
    }
    for (int call = 0; call < kVoiceCallCount; ++call)
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            snprintf(path, sizeof path, "sounds\\voci\\%02d\\%s.wav", voice + 1, kVoiceCallNames[call]);
            voices[call][voice] = new Sound();
            voices[call][voice]->Load(path, false);
            voices[call][voice]->SetVolume(FxLevel());
            Tick(progress);
        }
    for (int slot = 0; slot < kVenueSoundCount; ++slot) {
        LoadVenueSound(slot, kVenueSoundNames[slot], training);
        Tick(progress);
    }
    // The first venue effect waits 10 to 14 seconds: a draw of 7 gives 7 % 5 + 10 = 12.
    venueEffectTimer = static_cast<float>(NextRandom() % 5 + 10);
    lastVenueEffect = static_cast<int8_t>(NextRandom() % kVenueEffectCount);
}

void MatchAudio::AttachVenue(Arena* arena)
{
    // The previous arena loses its pointer first, so it does not keep a sound that this object may
    // delete.
    if (venueArena) venueArena->excitedSound = nullptr;
    venueArena = arena;
    if (venueArena) venueArena->excitedSound = ExcitedCrowdSound();
}

void MatchAudio::Release()
{
    // The arena holds a plain pointer into the venue table, so it must be cleared before the
    // sounds are deleted.
    AttachVenue(nullptr);
    for (Sound*& sound : effects) DeleteSound(sound);
    for (auto& row : voices)
        for (Sound*& sound : row) DeleteSound(sound);
    for (Sound*& sound : venue) DeleteSound(sound);
    DeleteSound(arenaMusic);
    DeleteSound(menuMusic);
    streamsUsed = 0;
}

void MatchAudio::StartMusic()
{
    // Returning here leaves musicTried unset, so a call made before LoadSounds does not use up the
    // single try.
    if (!DeviceReady() || musicTried || !arenaMusic || !menuMusic) return;
    // Tried once: a missing track stays silent for the rest of the state rather than
    // being read again every frame.
    char path[kSoundPathSize];
    snprintf(path, sizeof path, "palazzetti\\%s\\sound\\music.wav", venueFolder);
    // Set before the loads, not after: this lifts the reservation in LoadStreamable and lets the
    // tracks take the two places.
    musicTried = true;
    LoadStreamable(arenaMusic, path);
    LoadStreamable(menuMusic, "sounds\\credits.wav");
    UpdateMusic(1.0f, 1.0f, 0, nullptr, nullptr);
}

void MatchAudio::StartLooping(Sound* sound)
{
    // The IsPlaying test makes this fit for calling every frame; a running loop is not restarted.
    if (sound && !sound->IsPlaying()) g_SoundDevice.Play(sound, kLoopForever, false);
}

void MatchAudio::StopIfPlaying(Sound* sound)
{
    if (sound && sound->IsPlaying()) g_SoundDevice.Stop(sound);
}

void MatchAudio::SetMatchSoundVolumes(float volume)
{
    for (Sound* sound : effects)
        if (sound) sound->SetVolume(volume);
    for (auto& row : voices)
        for (Sound* sound : row)
            if (sound) sound->SetVolume(volume);
    for (Sound* sound : venue)
        if (sound) sound->SetVolume(volume);
}

void MatchAudio::StartVenueLoops()
{
    StartLooping(venue[kVenueSea]);
    StartLooping(venue[kVenueCrowd]);
}

void MatchAudio::StopVenueLoops()
{
    StopIfPlaying(venue[kVenueSea]);
    StopIfPlaying(venue[kVenueCrowd]);
}

void MatchAudio::UpdateMusic(float musicFactor, float effectsFactor, uint8_t apply, const MenuBase* current,
                             const MenuBase* next)
{
    if (!DeviceReady()) return;
    const float fullMusic = MusicLevel();
    const float fullFx = FxLevel();
    // The factors scale the option levels: music at 80 with a factor of 0.5 gives 0.4.
    const float music = fullMusic * musicFactor;
    const float fx = fullFx * effectsFactor;
    const bool soundOn = g_SoundDevice.SoundSwitchedOn();

    // An options change is handled by itself and returns before the fade rules, leaving the match
    // sounds' volumes for a later call with apply at 0.
    if (apply == 1) {
        if (soundOn) {
            for (Sound* ui : {g_ChangeSound, g_OkSound, g_FadeSound})
                if (ui) ui->SetVolume(fx);
            if (menuMusic) {
                menuMusic->SetVolume(music);
                StartLooping(menuMusic);
            }
        } else {
            StopVenueLoops();
            StopIfPlaying(arenaMusic);
            StopIfPlaying(menuMusic);
        }
        return;
    }
    if (!soundOn) return;

    if (!current && !next) {
        // Plain play.
        SetMatchSoundVolumes(fx);
        if (fx > kVolumeThreshold) StartVenueLoops();
        if (arenaMusic) arenaMusic->SetVolume(music);
        if (music > kVolumeThreshold) {
            // The two tracks share the option's level: with fullMusic 0.8 and a factor of 0.25,
            // the venue track gets 0.2 and the menu track 0.6.
            if (menuMusic) menuMusic->SetVolume(fullMusic - music);
            // The menu track is stopped only in the call that starts the venue track.
            if (arenaMusic && !arenaMusic->IsPlaying()) {
                StartLooping(arenaMusic);
                StopIfPlaying(menuMusic);
            }
        }
        return;
    }
    // With an overlay closing and none following, volumes and loops stay as they are.
    if (!next) return;

    const bool nextOwn = next->ownMusic != 0;
    const bool currentOwn = current && current->ownMusic != 0;
    // Only a change of music ownership fades anything; between two menus that both have their own
    // music, or both lack it, nothing is touched.
    if (nextOwn && !currentOwn) {
        // Entering a menu: the match fades out, the menu music in.
        SetMatchSoundVolumes(fx);
        if (fx < kVolumeThreshold) StopVenueLoops();
        // With the music option at 0 the tracks are left alone, but the match sounds have already
        // been faded above.
        if (g_GameOptions.music == 0) return;
        if (arenaMusic) arenaMusic->SetVolume(music);
        if (music > kVolumeThreshold && menuMusic) menuMusic->SetVolume(fullMusic - music);
        // At full option and factor 1 the difference is 0, so the menu track starts only once the
        // fade has moved.
        if (1.0f - music > kVolumeThreshold) StartLooping(menuMusic);
        if (music < kVolumeThreshold) StopIfPlaying(arenaMusic);
    } else if (!nextOwn && currentOwn) {
        // Leaving a menu: the reverse.
        if (fx > kVolumeThreshold) {
            // Here a falling factor raises the match sounds: with fullFx 1, an fx of 0.25 sets
            // them to 0.75. At or below the threshold they keep the last volume set.
            SetMatchSoundVolumes(fullFx - fx);
            if (1.0f - fx > kVolumeThreshold) StartVenueLoops();
        }
        if (music > kVolumeThreshold && arenaMusic) arenaMusic->SetVolume(fullMusic - music);
        if (menuMusic) menuMusic->SetVolume(music);
        if (1.0f - music > kVolumeThreshold) StartLooping(arenaMusic);
        if (music < kVolumeThreshold) StopIfPlaying(menuMusic);
    }
}

void MatchAudio::UpdateVenueEffects(float dt)
{
    if (!DeviceReady() || !g_SoundDevice.SoundSwitchedOn()) return;
    // The wait does not run down while sound is switched off, because of the return above.
    venueEffectTimer -= dt;
    if (venueEffectTimer >= 0.0f) return;
    // A venue without the previous effect's file counts as finished with it.
    const Sound* previous = venue[kVenueFirstEffect + lastVenueEffect];
    if (previous && previous->IsPlaying()) {
        // Tries again a second later, so that a new effect does not overlap the previous one.
        venueEffectTimer = 1.0f;
        return;
    }
    int r = NextRandom() % kVenueEffectCount;
    // Prevents the same effect twice running: if 4 was last and 4 is drawn, (4 + 1) % 5 gives 0.
    if (r == lastVenueEffect) r = (r + 1) % kVenueEffectCount;
    lastVenueEffect = static_cast<int8_t>(r);
    g_SoundDevice.Play(venue[kVenueFirstEffect + r], 1, false);
    // The next wait is 12.0 to 21.9 seconds: a draw of 57 gives 5.7 + 12 = 17.7.
    venueEffectTimer = static_cast<float>(NextRandom() % 100) / 10.0f + 12.0f;
}

Sound* MatchAudio::Slot(int number) const
{
    if (number < 0 || number >= kSoundSlotCount) return nullptr;
    if (number < kFirstVenueSoundSlot) return effects[number];
    if (number < kFirstVoiceSlot) return venue[number - kFirstVenueSoundSlot];
    if (number < kArenaMusicSlot) {
        // Voices are numbered call by call: 51 gives index 13, which is call 3 in voice 1. The 88
        // voice sounds fill 38 to 125 exactly.
        const int index = number - kFirstVoiceSlot;
        return voices[index / kVoiceCount][index % kVoiceCount];
    }
    return number == kArenaMusicSlot ? arenaMusic : menuMusic;
}

void MatchAudio::PlaySlot(int number, bool looping)
{
    g_SoundDevice.Play(Slot(number), looping ? kLoopForever : 1, false);
}

void MatchAudio::StopSlot(int number) { g_SoundDevice.Stop(Slot(number)); }

void MatchAudio::PlayEffect(int slot)
{
    // Checked here because slot indexes the table directly, without the range test in Slot.
    if (slot >= 0 && slot < kEffectSoundCount) g_SoundDevice.Play(effects[slot], 1, false);
}

void MatchAudio::PlayVoice(int call, int voice)
{
    if (call >= 0 && call < kVoiceCallCount && voice >= 0 && voice < kVoiceCount)
        g_SoundDevice.Play(voices[call][voice], 1, false);
}

void MatchAudio::PlayWhistle() { PlayEffect(kEffectWhistle); }

void MatchAudio::PlayCheer(int voice, int call)
{
    // The arguments come in the opposite order to PlayVoice; call 2 becomes row 20, "gole03".
    if (call >= 0 && call < kCheerCallCount) PlayVoice(kCheerFirstCall + call, voice);
}

void MatchAudio::PlayCrowd(int venueSound)
{
    // The reactions play only where the venue has both of them.
    if (venueSound != kVenueCrowdReaction3 && venueSound != kVenueCrowdReaction4) return;
    if (!venue[kVenueCrowdReaction3] || !venue[kVenueCrowdReaction4]) return;
    g_SoundDevice.Play(venue[venueSound], 1, false);
}
