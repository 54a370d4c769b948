// The characters typed since the text field last read them, in the order typed (the
// upper-cased entries of g_TypedChars, plus 8, 13 and 27), so that fast typing
// reaches a field in order and a repeated letter is kept twice.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kTypedQueueSize = 64;

// Game thread. Characters beyond the queue's size are dropped.
void PushTypedChar(uint8_t entry);
// Takes the queued characters in order into out (at most capacity); returns how many.
size_t TakeTypedChars(uint8_t* out, size_t capacity);
void ClearTypedChars();
