/*
 * Moves and checks 8-bit message counters that wrap at 256.
 */
#include "net/protocol/NetSequence.h"

uint8_t NextSequence(std::atomic<uint8_t>& counter) { return static_cast<uint8_t>(counter.fetch_add(1) + 1); }

bool AcceptSequence(uint8_t received, uint8_t& last)
{
    // The cast wraps the difference: last 2 and received 250 give 8 behind, a refusal; a repeat
    // gives 0 and passes.
    uint8_t behind = static_cast<uint8_t>(last - received);
    if (behind >= 1 && behind <= 127) return false;
    last = received;
    return true;
}
