// The program's one random generator, with the classic C library contract:
// SeedRandom as srand, NextRandom as rand, the state x 214013 + 2531011 and its
// bits 16 to 30 as the value, 0 to 32767.
#pragma once
#include <cstdint>

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);
int NextRandom();
