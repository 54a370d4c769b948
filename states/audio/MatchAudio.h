// Every sound of a match or drill: 28 effects, 22 voice calls in four voices, the
// venue's ten sounds (sea, crowd, random venue effects), the venue's music and the
// menu music that plays while a menu is open over play. The play state owns one
// from Init to Exit; its LoadSounds, UpdateMusic and venue-effect timer forward here.
// The sounds are numbered as the cut-scene scripts and the network name them:
// 0-27 effects, 28-37 venue sounds, 38 + 4 x call + voice the voice calls, 126 the
// venue music, 127 the menu music. Without a sound device nothing is loaded and
// every call does nothing.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"

class Arena;
class MenuBase;
class Sound;

constexpr int kVoiceCallCount = 22;
constexpr int kVoiceCount = 4;
constexpr int kVenueSoundCount = 10;
constexpr int kVenueEffectCount = 5;
constexpr int kSoundSlotCount = 128;
constexpr int kFirstVenueSoundSlot = 28;
constexpr int kFirstVoiceSlot = 38;
constexpr int kArenaMusicSlot = 126;
constexpr int kMenuMusicSlot = 127;

// Venue sound slots (the referee's whistle, kEffectWhistle, is in GameNumbers.h).
constexpr int kVenueSea = 0;
constexpr int kVenueCrowd = 1;
constexpr int kVenueCrowdExcited = 2;  // "folla2", the crowd's excited mood
constexpr int kVenueCrowdReaction3 = 3;
constexpr int kVenueCrowdReaction4 = 4;
constexpr int kVenueFirstEffect = 5;
// The referee's cheer calls "gole01" to "gole04".
constexpr int kCheerFirstCall = 18;
constexpr int kCheerCallCount = 4;
// Below this a volume or a fade counts as nothing.
constexpr float kVolumeThreshold = 0.001f;

class MatchAudio {
public:
    MatchAudio();
    ~MatchAudio();  // Release
    MatchAudio(const MatchAudio&) = delete;
    MatchAudio& operator=(const MatchAudio&) = delete;

    // Life of the play state
    // Creates and loads every effect, voice call and venue sound of the venue folder
    // (upper-case name from the venue list); training leaves the crowd (venue sounds
    // 1 to 4) empty. progress runs after each sound (the loading screen's tick).
    void LoadSounds(const char* venueFolder, bool training, void (*progress)() = nullptr);
    // Deletes every sound (after taking the crowd's sound back from the venue).
    void Release();
    // Gives the venue the crowd's excited sound, which its mood change plays; the
    // venue must outlive this or be detached (null) first.
    void AttachVenue(Arena* arena);

    // Music
    // The first UpdateOverlays of the state: loads both tracks once (a missing file is
    // not tried again in this state), then UpdateMusic(1, 1, 0, none, none).
    void StartMusic();
    // Volumes and starts of the match sounds and both tracks, following the options
    // and the overlay cross-fade; apply = 1 when the sound options have changed.
    void UpdateMusic(float musicFactor, float effectsFactor, uint8_t apply, const MenuBase* current,
                     const MenuBase* next);

    // The venue's random effects, every stepping frame of the match and every
    // training frame.
    void UpdateVenueEffects(float dt);

    // Playing
    // A numbered sound; null when out of range, empty or never created.
    Sound* Slot(int number) const;
    // Plays a numbered sound once or looping for ever; out of range or empty plays nothing.
    void PlaySlot(int number, bool looping);
    void StopSlot(int number);
    // The simulation's sounds (MatchHooks): an effect, a voice call (row) in a voice (0-3).
    void PlayEffect(int slot);
    void PlayVoice(int call, int voice);
    // The referee's (RallyHooks): the whistle, a cheer call 0-3 ("gole01"...) in a
    // voice, a crowd reaction (venue sound 3 or 4, only when the venue has both).
    void PlayWhistle();
    void PlayCheer(int voice, int call);
    void PlayCrowd(int venueSound);
    // The crowd's excited sound ("folla2"), which the venue plays when its mood turns
    // excited; null when absent.
    Sound* ExcitedCrowdSound() const { return venue[kVenueCrowdExcited]; }

    // State
    Sound* effects[kEffectSoundCount] = {};
    Sound* voices[kVoiceCallCount][kVoiceCount] = {};
    Sound* venue[kVenueSoundCount] = {};
    Sound* arenaMusic = nullptr;
    Sound* menuMusic = nullptr;
    float venueEffectTimer = 0.0f;
    int8_t lastVenueEffect = 0;
    bool musicTried = false;  // both tracks were loaded (or tried) in this state
    int streamsUsed = 0;      // streamed sounds of this state in the stream table
    char venueFolder[20] = {};
    Arena* venueArena = nullptr;  // holds ExcitedCrowdSound while attached

private:
    void LoadVenueSound(int slot, const char* name, bool training);
    void LoadStreamable(Sound* sound, const char* path);
    void SetMatchSoundVolumes(float volume);
    void StartVenueLoops();
    void StopVenueLoops();
    static void StartLooping(Sound* sound);
    static void StopIfPlaying(Sound* sound);
};
