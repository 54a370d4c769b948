/*
 * Keeps typed characters in a fixed array, oldest at index 0.
 */
#include "shell/input/TypedQueue.h"

namespace {
uint8_t g_Queue[kTypedQueueSize];
size_t g_Count = 0;
}  // namespace

void PushTypedChar(uint8_t entry)
{
    if (g_Count < kTypedQueueSize) g_Queue[g_Count++] = entry;
}

size_t TakeTypedChars(uint8_t* out, size_t capacity)
{
    size_t taken = g_Count < capacity ? g_Count : capacity;
    for (size_t i = 0; i < taken; ++i) out[i] = g_Queue[i];
    // Closes the gap left by the taken entries; walking upwards reads each one before it is
    // overwritten.
    for (size_t i = taken; i < g_Count; ++i) g_Queue[i - taken] = g_Queue[i];
    g_Count -= taken;
    return taken;
}

void ClearTypedChars() { g_Count = 0; }
