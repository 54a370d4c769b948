// Counting the numbered entries of the installed data (skins, faces, suits, hair
// styles and colours): folder entries matching a pattern whose names begin with a digit.
#pragma once
#include <cstdint>

// The count is 8 bits wide and wraps past 255; an absent folder gives 0.
uint8_t CountNumberedEntries(const char* pattern);
