// One of the ball's two places for an athlete about to touch it, with the flags
// that follow the touch from the claim to the played stroke.
#pragma once
#include <cstdint>

class Player;

enum TouchSlotFlags : uint8_t {
    SlotReached = 1,       // the ball sits at the hand and waits for the hit to run
    SlotInReach = 2,       // the ball is inside the reach sphere
    SlotContactGiven = 4,  // the contact moment comes from the clip or the host
    SlotPlayed = 8,        // the stroke has run; freed when the ball leaves the sphere
};

constexpr float kTouchReach = 17.5f;
constexpr uint8_t kSlotAfterStroke = SlotPlayed | SlotInReach;

struct TouchSlot {
    bool IsFree() const { return player == nullptr; }
    bool Has(uint8_t bits) const { return (flags & bits) != 0; }
    // A free slot never keeps flags, so its next holder starts clean.
    void Free()
    {
        player = nullptr;
        flags = 0;
    }

    Player* player = nullptr;
    uint8_t flags = 0;
};
