/*
 * Hands messages between threads under one lock: each push counts its sender's waiting messages,
 * and a take empties the whole queue in arrival order.
 */
#include "net/NetInbox.h"

#include <algorithm>

bool NetInbox::Push(NetMessage message)
{
    std::lock_guard<std::mutex> hold(lock_);
    size_t waiting = static_cast<size_t>(
        std::count_if(queue_.begin(), queue_.end(), [&](const NetMessage& m) { return m.sender == message.sender; }));
    if (waiting >= perSenderLimit_) return false;
    queue_.push_back(std::move(message));
    return true;
}

std::vector<NetMessage> NetInbox::TakeAll()
{
    std::lock_guard<std::mutex> hold(lock_);
    // Moving leaves hollow elements in the queue, which the clear removes under the same lock.
    std::vector<NetMessage> all(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    return all;
}

void NetInbox::Clear()
{
    std::lock_guard<std::mutex> hold(lock_);
    queue_.clear();
}
