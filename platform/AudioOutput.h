// The sound device: SDL's audio output driven by one AudioMixer. Tests install an
// AudioOutputSource that hands out a mixer of their own, or none (no device).
#pragma once
#include "platform/AudioMixer.h"

class AudioOutputSource {
public:
    virtual ~AudioOutputSource() = default;
    virtual AudioMixer* Open() = 0;
    virtual void Close(AudioMixer* mixer) = 0;
};

// Null restores SDL's output.
void SetAudioOutputSource(AudioOutputSource* source);

// Opens the default output with a mixer feeding it; null when there is no device.
AudioMixer* OpenAudioOutput();
void CloseAudioOutput(AudioMixer* mixer);
