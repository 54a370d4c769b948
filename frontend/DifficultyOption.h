// Stand-in for the difficulty byte of the game options ("difficult", 0 to 4) until the
// options themselves are built; the animation bank reads it.
#pragma once
#include <cstdint>

uint8_t& DifficultyOption();
