/*
 * Runs one state at a time from a small packed queue. Update tests the pending flags in a fixed
 * order, Enter, then Exit, then messages, and returns after the first that applies, so messages
 * wait in the queue until a switch is complete. A switch sets exitPending, and running Exit sets
 * enterPending for the next frame.
 */
#include "sim/statemachine/StateMachine.h"

#include <algorithm>
#include <cstring>

#include "sim/statemachine/BaseState.h"

void StateMessage::Clear()
{
    id = kFreeMessageId;
    hasData = 0;
    std::memset(data, 0, sizeof data);
}

StateMachine::StateMachine() { Init(nullptr); }

void StateMachine::Init(BaseState* first)
{
    for (StateMessage& message : messages) message.Clear();
    current = first;
    previous = nullptr;
    messagesPending = 0;
    exitPending = 0;
    enterPending = 1;
}

// Clearing enterPending lets the old state's Exit come first; Update sets the flag again once that
// Exit has run.
void StateMachine::ForceState(BaseState* next)
{
    previous = current;
    current = next;
    exitPending = 1;
    enterPending = 0;
}

void StateMachine::ReplaceFirstState(BaseState* first) { current = first; }

void StateMachine::Update(float dt)
{
    if (enterPending) {
        enterPending = 0;
        if (current) current->Enter();
        return;
    }
    if (exitPending) {
        exitPending = 0;
        enterPending = 1;
        if (previous) previous->Exit();
        return;
    }
    if (messagesPending) {
        // This refers to slot 0 itself, so the queue may be shifted only after the handler
        // returns. Until then the slot counts as taken, and a message posted by the handler lands
        // behind it.
        const StateMessage& first = messages[0];
        BaseState* next = current ? current->OnMessage(first.id, first.hasData ? first.data : nullptr)
                                  : nullptr;
        // A handler that gives no state keeps the one in force.
        if (next && next != current) {
            previous = current;
            current = next;
            exitPending = 1;
        } else if (current) {
            current->Execute(dt);
        }
        for (int i = 0; i + 1 < kStateMessageSlots; ++i) messages[i] = messages[i + 1];
        messages[kStateMessageSlots - 1].Clear();
        // Messages sit without gaps from slot 0, so a free first slot means the queue is empty.
        if (messages[0].id == kFreeMessageId) messagesPending = 0;
        return;
    }
    if (current) current->Execute(dt);
}

void StateMachine::Post(int32_t message, const void* data, int length)
{
    for (StateMessage& slot : messages) {
        if (slot.id != kFreeMessageId) continue;
        messagesPending = 1;
        slot.id = message;
        std::memset(slot.data, 0, sizeof slot.data);
        // The pointer decides this, not the length: non-null data with length 0 reaches the
        // handler as twelve zero bytes.
        slot.hasData = data ? 1 : 0;
        if (data) {
            size_t count = static_cast<size_t>(std::clamp(length, 0, kStateMessageDataSize));
            std::memcpy(slot.data, data, count);
        }
        return;
    }
}

bool StateMachine::IsSettled() const { return !messagesPending && !exitPending && !enterPending; }

int32_t StateMachine::CurrentStateId() const { return current ? current->id : kNoStateId; }

int32_t StateMachine::PreviousStateId() const { return previous ? previous->id : kNoStateId; }
