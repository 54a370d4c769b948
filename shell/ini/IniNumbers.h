// Number text of the INI files, read and written the same way whatever the process
// locale: integers as leading blanks, a sign and decimal digits up to the first other
// character, floats as decimal text only, and "%d" / "%.3f" for writing.
#pragma once
#include <cstdint>

// Leading white space, an optional sign, then decimal digits up to the first other
// character; no digits read as 0, and a value beyond 32 bits is held at
// INT32_MIN / INT32_MAX. Callers keep the result in their own width by wrapping.
int32_t ParseIniInteger(const char* text);

// Leading white space, sign, digits, point, digits, exponent. Anything else reads
// as 0: "nan", "inf", the hexadecimal digits after "0x", and values beyond the
// float range.
float ParseIniFloat(const char* text);

// "%d" and "%.3f"; out is always terminated (and cut to outSize - 1 characters).
void FormatIniInteger(int32_t value, char* out, int outSize);
void FormatIniFloat(float value, char* out, int outSize);
