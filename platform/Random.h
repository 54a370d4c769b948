// The program's one random generator, with the classic C library contract of the
// original platform: SeedRandom as srand, NextRandom as rand, values 0 to 32767.
#pragma once
#include <cstdint>

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);
int NextRandom();
