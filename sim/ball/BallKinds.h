// The small enumerations of the ball: what it touched last and how a pending hit
// leaves an athlete's hands (the shot kinds are in the game's table of numbers).
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"  // ShotKind

enum ContactKind : int32_t {
    kContactNone = -1,
    kContactBody = 0,      // an athlete's body
    kContactStroke = 1,    // an athlete's stroke
    kContactSand = 2,
    kContactPost = 3,
    kContactAntenna = 4,
    kContactNetMesh = 5,
    kContactTape = 6,
    kContactVenue = 7,
    kContactChair = 8,     // the referee's chair
    kContactReferee = 9,   // the referee's body
};

enum PendingHitKind : uint32_t {
    HitNone = 0,
    HitOverNet = 1,   // parameters: net-crossing height, power 0..1
    HitShot = 2,      // parameters: ShotKind (integer), power (-1: from the athlete's skill)
    HitVelocity = 4,  // no parameter; the hit target holds the velocity
    HitInTime = 6,    // parameter: flight time in real seconds
};
