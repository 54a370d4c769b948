// What the teams and the referee ask of the play states around them: the game
// message the HUD shows, the cut-scene scripts, the live replay, the fade, the crowd
// and the sounds of a point, and whether play may resume. The play states install
// their own; the base plays as a headless match does (no script is found, nothing is
// recorded, play always resumes) and keeps the game message and the set scores.
#pragma once
#include <cstdint>

constexpr int kMatchResultSets = 3;

class RallyHooks {
public:
    virtual ~RallyHooks() = default;

    // HUD message (GameMessage numbers)
    virtual void SetGameMessage(int message) { gameMessage = message; }
    virtual int GetGameMessage() const { return gameMessage; }

    // Flow of the match
    virtual bool CanResumePlay() const { return true; }
    // In a network session, while a player types a chat line or is in a menu: the
    // referee's and the teams' machines stand still (the bodies still move).
    virtual bool NetworkPlayHeld() const { return false; }
    virtual void EndMatch() { matchEnded = true; }
    virtual void StartFade() {}
    // At a side change: the camera's two service views change ends (the simulation's
    // view input has already swapped its mode).
    virtual void SwapServiceViews() {}
    // Starts a cut-scene; false when no scene of that name exists (play goes on).
    virtual bool StartScript(const char* /*name*/) { return false; }
    // Points played as the replay classifies them: 0 ace, 1 attack, 2 block, 3 error.
    virtual int ClassifyPoint() const { return -1; }
    virtual void ReplayReset() {}
    virtual void ReplayMarkEvent(int /*mark*/) {}
    virtual void SetReplayRecording(bool /*on*/) {}

    // The venue and the sounds
    virtual void SetServeFlag() {}
    virtual void SetCrowdMood(int /*mood*/) {}
    virtual void PlayWhistle() {}
    virtual void PlayVoice(int /*voice*/, int /*call*/) {}
    virtual void PlayCrowd(int /*sound*/) {}   // 3 or 4: "folla3" or "folla4"
    virtual void ResetNet() {}

    // Statistics of the match (the match state feeds its MatchStatistics)
    virtual void CountPoint(int /*team*/) {}
    // A rally starts (the whistle); a set starts with its index (sets won together).
    virtual void StartRally() {}
    virtual void StartSet(int /*setIndex*/) {}
    // A stroke came too late: an athlete's clip began too late to meet the ball, or a
    // computer attacker reached the set too late and played a plain reception.
    virtual void NoteLateStroke() {}
    virtual void ResetRuns() {}
    // Reseeds the shared generator after each point (from the tick count unless a
    // seeded run keeps its sequence).
    virtual void ReseedAfterPoint();

    // The score of each set, by team index
    virtual void StoreSetScore(int set, int team, int points)
    {
        if (set >= 0 && set < kMatchResultSets && (team == 0 || team == 1))
            setScores[set][team] = points;
    }

    int gameMessage = 0;
    bool reseedFromClock = true;
    bool matchEnded = false;
    int setScores[kMatchResultSets][2] = {};
};

// The installed hooks; never null (a base of its own when none was installed).
RallyHooks& GetRallyHooks();
void SetRallyHooks(RallyHooks* hooks);
