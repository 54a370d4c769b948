/*
 * Steps a 32-bit state that wraps on overflow; unseeded, it starts at 1.
 */
#include "platform/Random.h"

namespace {
uint32_t g_RandomState = 1;
}

void SeedRandom(uint32_t seed) { g_RandomState = seed; }

int NextRandom()
{
    g_RandomState = g_RandomState * 214013u + 2531011u;
    return static_cast<int>((g_RandomState >> 16) & 0x7fff);
}
