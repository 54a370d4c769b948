/*
 * Moves one fish across the water plane. Spawn puts it on one of three edges facing inward and
 * must come first, since it sets the heading, direction and timers Swim works from. Swim moves
 * along the old direction, then turns, and draws a new turn rate when the timer runs out.
 */
#include "world/venue/sea/Fish.h"

#include "platform/Random.h"

#include <cmath>

namespace {

constexpr float kSpeed = 10.0f;
constexpr float kAnimCycle = 1.1f;
constexpr float kShoreTurnX = 100.0f;

float Draw(float range) { return NextRandom() * range / kRandomMax; }

}  // namespace

void Fish::Spawn()
{
    // Treats the three edges as one line of 75, 200 and 75 units, so longer edges get more fish:
    // 100 falls on the far edge at z = -75.
    const int a = NextRandom() * 350 / kRandomMax;
    if (a < 75) {
        position[0] = static_cast<float>(a + 75);
        position[1] = 105.0f;
        swimHeading = -1.57f;
    } else if (a < 275) {
        position[0] = 155.0f;
        position[1] = static_cast<float>(a - 175);
        swimHeading = 3.141f;
    } else {
        position[0] = static_cast<float>(a - 275 + 75);
        position[1] = -105.0f;
        swimHeading = 1.57f;
    }
    direction[0] = std::cos(swimHeading);
    direction[1] = std::sin(swimHeading);
    turnRate = Draw(2.0f) - 1.0f;
    turnTimer = Draw(2.0f) + 1.0f;
    animPhase = Draw(1.1f);
    spriteScale = Draw(0.4f) + 0.8f;
}

bool Fish::Swim(float dt)
{
    animPhase += dt;
    while (animPhase >= kAnimCycle) animPhase -= kAnimCycle;
    position[0] += dt * kSpeed * direction[0];
    position[1] += dt * kSpeed * direction[1];
    swimHeading += dt * turnRate;
    while (swimHeading > 3.141f) swimHeading -= 6.28f;
    while (swimHeading < -3.141f) swimHeading += 6.28f;
    direction[0] = std::cos(swimHeading);
    direction[1] = std::sin(swimHeading);
    turnTimer -= dt;
    if (turnTimer <= 0.0f) {
        // A fish always changes its turning side...
        float rate = Draw(2.0f) - 1.0f;
        // A rate of 0.3 drawn while turning at 0.4 becomes -0.3.
        if ((rate > 0.0f) == (turnRate > 0.0f) && rate != 0.0f) rate = -rate;
        turnRate = rate;
        // ...and near the shore, heading for it, turns back toward open water.
        if (position[0] < kShoreTurnX && std::fabs(swimHeading) > 1.57f) {
            rate = Draw(0.3f) + 0.7f;
            // Opposing the heading's sign brings it back toward 0, which points to larger x: a
            // heading of 2.5 gets a negative rate.
            if ((rate > 0.0f) == (swimHeading > 0.0f)) rate = -rate;
            turnRate = rate;
        }
        turnTimer = Draw(3.0f) + 2.0f;
    }
    // The comparisons are strict, so a fish just placed on an edge has not left.
    return position[0] > kFishAreaFarX || position[1] > kFishAreaHalfZ || position[1] < -kFishAreaHalfZ;
}
