/*
 * Passes the simulation's sound calls to the attached MatchAudio.
 */
#include "states/audio/MatchSoundHooks.h"

#include "states/audio/MatchAudio.h"

void MatchSoundHooks::PlayEffect(int slot)
{
    if (audio) audio->PlayEffect(slot);
}

void MatchSoundHooks::PlayVoice(int row, int column)
{
    if (audio) audio->PlayVoice(row, column);
}

void MatchSoundHooks::PlayHostEffect(int slot, bool looping)
{
    // PlaySlot also accepts venue, voice and music numbers, so the range is narrowed to effects
    // here.
    if (audio && slot >= 0 && slot < kEffectSoundCount) audio->PlaySlot(slot, looping);
}
