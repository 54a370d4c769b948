// What the simulation asks of the layers above it: the play states' script
// manager and replay recorder, and the network session. Those layers install
// their own hooks; the base answers as if nothing of theirs runs, which is how
// the simulation plays headless.
#pragma once

class MatchHooks {
public:
    virtual ~MatchHooks() = default;
    // True while a cut-scene script runs (the ball then flies at normal speed).
    virtual bool CutSceneRunning() const { return false; }
};

// The installed hooks; never null (the base when none, or null, was installed).
MatchHooks& GetMatchHooks();
void SetMatchHooks(MatchHooks* hooks);
