// One player of a session in the host's and the client's player lists.
#pragma once
#include <cstdint>
#include <string>

constexpr size_t kNetNameField = 20;  // 19 characters on the wire

struct NetPlayerNode {
    uint32_t id = 0;
    std::string name;          // at most 19 characters
    uint8_t synced = 0;        // host: the player's barrier signal arrived
    uint8_t hitConfirmed = 0;  // host: the last BALLHIT was confirmed
    uint8_t collisionConfirmed = 0;
    uint8_t lastSequence = 0;   // host: the sequence filter of this sender
    bool sequenceSeen = false;  // the first message of the sender sets lastSequence
    bool infoSent = false;      // host: the player's server information went out
};
