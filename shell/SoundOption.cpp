/*
 * Holds the option byte, which starts at 1, so sound begins on.
 */
#include "shell/SoundOption.h"

uint8_t g_SoundOption = 1;

bool IsSoundOptionOn() { return g_SoundOption != 0; }
