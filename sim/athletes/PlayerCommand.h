// The one order record through which everything moves an athlete or makes it play
// the ball. It travels byte for byte in the network's action messages, so its 72-byte
// layout is a wire format (see kPlayerCommandSize and the table in the source).
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/athletes/CommandKind.h"

class AnimationClip;
class Player;

constexpr size_t kPlayerCommandSize = 72;
constexpr uint8_t kNoTargetPlayer = 4;

struct PlayerCommand {
    PlayerCommand();

    // Set-up
    void Reset(uint32_t newKind);
    void CopyFrom(const PlayerCommand& other);
    // Copies the 72 wire bytes from source to destination.
    static void CopyBytes(uint8_t* destination, const uint8_t* source);

    // Wire form, little-endian, field by field. Read refuses (returns false, leaves
    // the command unchanged) a record whose kind, clip, gait or athlete slot is out of
    // range or whose numbers are not finite.
    void Write(uint8_t* bytes) const;
    bool Read(const uint8_t* bytes);

    // Queries
    AnimationClip* GetAnimation() const;  // null for an empty slot or no clip
    void SetTargetPlayer(const Player* player);
    Player* GetTargetPlayer() const;

    // State, in the wire order.
    uint32_t kind;
    int16_t animation;    // bank slot; -1 none
    Facing facing;        // taken when the command's clip starts
    int32_t gait;         // index into g_GaitSpeeds; -1 none
    Vec3 target;          // point to go to or stand at
    Facing travelFacing;  // body facing relative to the direction of travel
    uint8_t targetPlayer; // team index x 2 + player index; 4 none
    float flightTime;     // seconds of ball flight tied to the command
    uint8_t chained;      // timing chained to a teammate's stroke
    uint8_t canReach;     // the contact point can be reached
    Vec3 contactPoint;    // where the hand is to meet the ball
};
