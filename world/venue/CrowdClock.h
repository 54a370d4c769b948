// The crowd's animation clock: six frames at five frames a second.
#pragma once

constexpr float kCrowdFrameRate = 5.0f;

// Advances the clock (frames, 0 to below 6) by dt; the new frame when the whole
// frame changed, else -1.
int AdvanceCrowdClock(float& clock, float dt);
