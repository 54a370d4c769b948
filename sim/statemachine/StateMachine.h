// The message-driven machine that runs the referee and each team: the state in
// force, the one left last, and a queue of five messages. Every frame it does
// exactly one thing - the new state's Enter, the old state's Exit, one message
// (followed by Execute when the state stays) or Execute - so a switch takes three
// frames before the new state executes.
#pragma once
#include <cstdint>

#include "sim/statemachine/StateMessage.h"

class BaseState;

constexpr int kStateMessageSlots = 5;
constexpr int32_t kNoStateId = -1;

class StateMachine {
public:
    StateMachine();

    // Set-up
    // Clears the queue and makes first current; the first Update runs its Enter.
    void Init(BaseState* first);
    // An owner's direct switch: previous = current, current = next; the old state's
    // Exit and then the new one's Enter follow as after a message.
    void ForceState(BaseState* next);
    // Replaces the current state before the first update (enter stays pending).
    void ReplaceFirstState(BaseState* first);

    // Per frame
    void Update(float dt);

    // Messages. Data null posts none (length ignored); otherwise up to 12 bytes are
    // copied, a longer length is cut to 12 and a negative one copies nothing. A
    // message that finds all five slots taken is dropped.
    void Post(int32_t message, const void* data = nullptr, int length = 0);

    // Queries
    // No message queued, no Exit or Enter still to run.
    bool IsSettled() const;
    int32_t CurrentStateId() const;   // -1 with no state
    int32_t PreviousStateId() const;  // -1 before the first switch
    BaseState* Current() const { return current; }
    BaseState* Previous() const { return previous; }

    // State
    StateMessage messages[kStateMessageSlots];
    uint8_t messagesPending = 0;
    uint8_t exitPending = 0;
    uint8_t enterPending = 0;
    BaseState* current = nullptr;
    BaseState* previous = nullptr;
};
