// The referee of a network client, its only state: the host judges every point and
// this state shows the referee's side of it from what the host reported. Entered
// once at the start of the match (with the pre-match scene when it is played here);
// it waits for the point to end (a touch or landing stops the serve clock, the ball
// leaving the sand or the serve clock running out ends it), then plays the host's
// result: whistle, cheers, the pause with the gesture, and the end of the match.
// The state never changes.
#pragma once
#include "sim/statemachine/RefereeState.h"

// The referee's timer while the client's serve clock stands still.
constexpr float kRefereeTimerStopped = -1000.0f;

class RfNetPlayState : public RefereeState {
public:
    // Phases of the end of a point.
    enum Phase : uint8_t {
        kPhaseWaiting = 0,  // for the host's result
        kPhasePause = 1,    // the pause with the gesture
        kPhaseAfter = 2,    // after the pause
        kPhaseDone = 3,
    };

    explicit RfNetPlayState(Referee* owner);
    // The pre-match scene when a human plays here or the host's match had not begun
    // when this client joined; then the first server.
    void Enter() override;
    // Touches stop the serve clock; a landing or fault also ends the point.
    BaseState* OnMessage(int32_t message, const uint8_t* data) override;
    // Ends the point, plays the host's result, ends the match, starts received scenes.
    void Execute(float dt) override;

    // Every athlete stops where it stands: a move is cut short with its clip.
    static void HaltPlayers();

    // State
    uint8_t phase = kPhaseWaiting;
    int receivedReason = 0;   // the host's point reason, for the gesture
    bool matchEnded = false;  // EndMatch has been called

private:
    void MarkPointEnded();
    void StartEndOfPoint(int winnerIndex, float dt);
    // Counts the pause down while play may go on (or the match is won), starting the
    // gesture as it passes its moment.
    void CountDown(float dt);
    void EndMatchOnce();
};
