// The block thresholds of skillstuff.ini, loaded by the play states. They are held
// for the life of a play state; the first athlete destroyed frees them.
#pragma once
#include <cstdint>

extern float* g_BlockThresholds;      // null when none were loaded
extern uint8_t g_BlockThresholdCount;

// Reads "skillstuff.ini" section "BLOCK_STUFF": "THOLDNUM" values "THOLD0".. .
// A missing file gives no thresholds.
void LoadSkillStuff();
void FreeBlockThresholds();

// The data file's writer, with the same section and keys.
bool WriteSkillStuffFile(const char* path, const float* thresholds, uint8_t count);
