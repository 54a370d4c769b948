// The small enumerations of the ball: what it touched last, how a pending hit
// leaves an athlete's hands, and the stroke kinds that index the flight-time tables.
#pragma once
#include <cstdint>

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

// The stroke kinds of Ball::LaunchShot, in the order of the flight-time tables.
enum ShotKind : int32_t {
    kShotAttack = 0,
    kShotSet = 1,
    kShotQuickSet = 2,
    kShotBump = 3,
    kShotDink = 4,
    kShotBlock = 5,
    kShotAttackDink = 6,
    kShotDive = 7,     // a dive reception; flies by the bump table
};
