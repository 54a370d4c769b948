// The rally hooks of a match on screen: the referee's game messages go to the HUD
// message, its cut-scenes to the script manager, its replay calls to the live replay,
// its sounds to the match's sounds, its counts to the match statistics and its set
// scores to the result of the match.
#pragma once
#include "sim/hooks/RallyHooks.h"

class GameStateInGame;

class PlayRallyHooks : public RallyHooks {
public:
    explicit PlayRallyHooks(GameStateInGame& state) : state_(state) {}

    // HUD message
    void SetGameMessage(int message) override;
    int GetGameMessage() const override;

    // Flow of the match
    bool CanResumePlay() const override;
    bool NetworkPlayHeld() const override;
    void EndMatch() override;
    void StartFade() override;
    bool StartScript(const char* name) override;
    int ClassifyPoint() const override;
    void ReplayReset() override;
    void ReplayMarkEvent(int mark) override;
    void SetReplayRecording(bool on) override;

    // The venue and the sounds
    void SetCrowdMood(int mood) override;
    void PlayWhistle() override;
    void PlayVoice(int voice, int call) override;
    void PlayCrowd(int sound) override;
    void ResetNet() override;

    // Statistics and the result
    void CountPoint(int team) override;
    void StartRally() override;
    void StartSet(int setIndex) override;
    void ResetRuns() override;
    void StoreSetScore(int set, int team, int points) override;

private:
    GameStateInGame& state_;
};
