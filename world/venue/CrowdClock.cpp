/*
 * Compares whole frames before and after the step: 5.9 advanced by 0.2 wraps to 0.1 and returns 0.
 */
#include "world/venue/CrowdClock.h"

int AdvanceCrowdClock(float& clock, float dt)
{
    const int before = static_cast<int>(clock);
    clock += kCrowdFrameRate * dt;
    while (clock >= 6.0f) clock -= 6.0f;
    const int after = static_cast<int>(clock);
    return after != before ? after : -1;
}
