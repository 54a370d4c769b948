// The 8-bit message counter of each sender and the receiver's filter of old numbers.
#pragma once
#include <atomic>
#include <cstdint>

// Advances the counter as one atomic step (255 wraps to 0) and returns the new value.
uint8_t NextSequence(std::atomic<uint8_t>& counter);
// False for a number 1 to 127 behind the last accepted one (modulo 256); otherwise
// takes the number as the new last.
bool AcceptSequence(uint8_t received, uint8_t& last);
