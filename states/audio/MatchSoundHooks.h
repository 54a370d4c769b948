// The simulation's sound calls (a touch, a bounce, an athlete's shout) played on the
// running play state's sounds. The play state installs it with SetMatchHooks, or
// derives its own hooks from it for the replay and script calls.
#pragma once
#include "sim/hooks/MatchHooks.h"

class MatchAudio;

class MatchSoundHooks : public MatchHooks {
public:
    explicit MatchSoundHooks(MatchAudio* audio = nullptr) : audio(audio) {}

    void PlayEffect(int slot) override;
    void PlayVoice(int row, int column) override;
    void PlayHostEffect(int slot, bool looping) override;

    MatchAudio* audio = nullptr;  // not owned; null plays nothing
};
