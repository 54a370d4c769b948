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
