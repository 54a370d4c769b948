/*
 * Holds one static byte, 2 at first, and returns it by reference, so writes reach later readers.
 */
#include "frontend/DifficultyOption.h"

uint8_t& DifficultyOption()
{
    static uint8_t difficulty = 2;
    return difficulty;
}
