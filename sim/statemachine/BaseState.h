// The root of every state that a StateMachine runs: the team states and the
// referee states. States are members of their owner and are never deleted through
// this base.
#pragma once
#include <cstdint>

class BaseState {
public:
    explicit BaseState(int32_t stateId) : id(stateId) {}

    // Runs once each time the state becomes current, the frame after the old one's Exit.
    virtual void Enter() = 0;
    // Runs once each time the state is left, the frame after the switching message.
    virtual void Exit() {}
    // Handles one message (data null when it carries none; valid only during the
    // call) and returns the next state; itself to stay.
    virtual BaseState* OnMessage(int32_t message, const uint8_t* data) = 0;
    // The state's work of one frame in which nothing else ran.
    virtual void Execute(float dt) = 0;

    int32_t GetId() const { return id; }

    // State
    int32_t id;

protected:
    ~BaseState() = default;
};
