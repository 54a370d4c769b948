/*
 * Defines the single writable table, so a change reaches later readers.
 */
#include "graphics/animation/GaitSpeeds.h"

float g_GaitSpeeds[kGaitCount] = {17.0f, 48.0f, 50.0f, 35.0f, 17.0f};
