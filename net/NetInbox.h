// Checked messages waiting for the game thread: the network threads push, the game
// thread takes them all at the start of a step. Bounded per sender, so a peer that
// floods loses its own messages, never another's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "net/protocol/NetMessage.h"

class NetInbox {
public:
    static constexpr size_t kPerSenderLimit = 512;

    explicit NetInbox(size_t perSenderLimit = kPerSenderLimit) : perSenderLimit_(perSenderLimit) {}
    // False (the message dropped) when the sender already has its limit waiting.
    bool Push(NetMessage message);
    std::vector<NetMessage> TakeAll();
    void Clear();

private:
    size_t perSenderLimit_;
    std::mutex lock_;
    std::deque<NetMessage> queue_;
};
