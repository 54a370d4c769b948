// The athletes' five gait speeds in units per second; the animation bank scales them
// by the difficulty while it exists.
#pragma once

constexpr int kGaitCount = 5;

extern float g_GaitSpeeds[kGaitCount];
