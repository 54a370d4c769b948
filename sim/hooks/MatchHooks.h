// What the simulation asks of the layers above it: the play states' script
// manager and replay recorder, and the network session. Those layers install
// their own hooks; the base answers as if nothing of theirs runs, which is how
// the simulation plays headless.
#pragma once
#include <cstdint>
#include <string>

class Ball;
class Player;

// Replay event marks the ball sets on a contact.
enum ReplayMark : int32_t {
    kReplayMarkGround = 0,   // sand, post or antenna
    kReplayMarkBlock = 1,
    kReplayMarkAttack = 2,   // also a serve
    kReplayMarkSetTouch = 3, // the second touch
    kReplayMarkReception = 4,
};

class MatchHooks {
public:
    virtual ~MatchHooks() = default;

    // Script manager
    // True while a cut-scene script runs (the ball then flies at normal speed).
    virtual bool CutSceneRunning() const { return false; }

    // Replay recorder
    // The live replay's pending event mark.
    virtual void SetPendingReplayMark(int /*mark*/) {}
    virtual void ClearReplayMarks() {}

    // Sounds of the running play state: an effect slot, a voice row and column.
    virtual void PlayEffect(int /*slot*/) {}
    virtual void PlayVoice(int /*row*/, int /*column*/) {}

    // Network session, host side
    virtual void SendBallHit(const Ball& /*ball*/, const Player& /*hitter*/) {}
    virtual void SendBallBodyCollision(const Ball& /*ball*/) {}
    // The ball's state after the net moved it (repeated until the clients confirm).
    virtual void SendBallStatus(const Ball& /*ball*/) {}
    virtual void UpdateConfirmTimers(float /*dt*/) {}
    // An athlete's new command, and the ball while its stroke waits for the contact.
    virtual void SendAthleteCommand(const Player& /*athlete*/) {}
    virtual void SendWaitAnimation(const Player& /*athlete*/) {}

    // Network session, host side: a team HUD's changes, the HUD's team index first
    // (athletes by their index in their own team), and the referee's start of a point
    // and time-out calls.
    virtual void SendStartBar(int /*team*/, float /*period*/) {}
    virtual void SendStopBar(int /*team*/, int /*slot*/) {}
    virtual void SendBallDestOn(int /*team*/, float /*x*/, float /*z*/) {}
    virtual void SendBallDestOff(int /*team*/) {}
    virtual void SendBallTimer(int /*team*/, float /*duration*/) {}
    virtual void SendPlMarker(int /*team*/, int /*athlete*/, int /*slot*/, int /*kind*/) {}
    virtual void SendHideMarker(int /*team*/, int /*slot*/) {}     // slot 2: both
    virtual void SendShowHitter(int /*team*/, int /*athlete*/) {}  // an athlete of the other team
    virtual void SendHideHitter(int /*team*/) {}
    virtual void SendRefereeAnim(int /*bankSlot*/) {}
    virtual void SendPlayFx(int /*effect*/, bool /*loop*/) {}
    virtual void SendTimeoutCaller(int /*team*/, int /*timeoutsLeftAfter*/) {}

    // Network session, client side
    // The game lock (MatchLocks::Game) by default.
    virtual void LockGame();
    virtual void UnlockGame();
    // Applies the host's staged hit for the athlete; true when it was applied.
    virtual bool ApplyBallHit(Ball& /*ball*/, Player& /*hitter*/) { return false; }
    // Applies the host's staged body collision; true when there was one.
    virtual bool ApplyBallCollision(Ball& /*ball*/) { return false; }
    // The replicated touch phase (-1 none, 0 serve, 1..3 the touches) and the
    // point-ended byte; both are shared with the session's thread.
    virtual int NetTouchPhase() const { return -1; }
    virtual void SetNetTouchPhase(int /*phase*/) {}
    virtual bool NetPointEnded() const { return false; }
    virtual void SetNetPointEnded(bool /*ended*/) {}

    // Network session, client side: what the host reported, for the client's referee
    // The host's judgement of the point that ended (its reason and the winner's team
    // index), taken once; false when none arrived since the last take.
    virtual bool TakeNetPointResult(int& /*reason*/, int& /*winner*/) { return false; }
    // A cut-scene the host started, taken once; "" when none.
    virtual std::string TakeNetPendingScript() { return {}; }
    // Whether a human plays on this machine, and whether the host's match had not yet
    // started when this client joined (the pre-match flag): either opens the client's
    // match with the pre-match scene.
    virtual bool NetLocalHumanPlays() const { return false; }
    virtual bool NetPreMatchFlag() const { return false; }

    // Network session, client's mirror of the host's match
    // An effect sound the host started (slot 0..kEffectSoundCount-1), once or looping.
    virtual void PlayHostEffect(int /*slot*/, bool /*looping*/) {}
};

// The installed hooks; never null (the base when none, or null, was installed).
MatchHooks& GetMatchHooks();
void SetMatchHooks(MatchHooks* hooks);
