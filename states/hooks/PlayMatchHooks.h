// The simulation's calls into a play state on screen: whether a cut-scene runs, the
// live replay's marks, and the touch, bounce and shout sounds.
#pragma once
#include "states/audio/MatchSoundHooks.h"

class GameStateParentGame;
class ReplayHooks;

class PlayMatchHooks : public MatchSoundHooks {
public:
    PlayMatchHooks(GameStateParentGame& state, ReplayHooks* replay) : state_(state), replay_(replay) {}

    bool CutSceneRunning() const override;
    void SetPendingReplayMark(int mark) override;
    void ClearReplayMarks() override;

private:
    GameStateParentGame& state_;
    ReplayHooks* replay_;  // null in training
};
