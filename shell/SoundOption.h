// The SOUND option as the sound code reads it: 0 off, anything else on.
#pragma once
#include <cstdint>

bool IsSoundOptionOn();

// Stands for the option byte until the game options are part of the build.
extern uint8_t g_SoundOption;
