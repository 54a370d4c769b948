/*
 * Turns INI number text into values and back with hand-written scanning and the charconv
 * functions. Both parsers skip white space, take one sign and then read digits; the float parser
 * only marks where the decimal text ends and leaves the arithmetic to std::from_chars. Both
 * formatters fill a local buffer with std::to_chars, which adds no terminator, so they finish
 * through one copy helper that cuts and terminates.
 */
#include "shell/ini/IniNumbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CopyOut(const char* text, size_t length, char* out, int outSize)
{
    if (!out || outSize <= 0) return;
    if (length > static_cast<size_t>(outSize - 1)) length = static_cast<size_t>(outSize - 1);
    memcpy(out, text, length);
    out[length] = 0;
}

}  // namespace

int32_t ParseIniInteger(const char* text)
{
    if (!text) return 0;
    while (IsSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // One more than INT32_MAX, so that "-2147483648" keeps its full magnitude; the same digits
    // without the minus are lowered to INT32_MAX on return.
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    for (; IsDigit(*text); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Holding the value at 2^31 after each digit keeps the next multiplication far inside 64
        // bits, however long the digit string is.
        if (magnitude > kLimit) magnitude = kLimit;
    }
    if (negative) return static_cast<int32_t>(-magnitude);  // -2^31 fits
    return magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
}

float ParseIniFloat(const char* text)
{
    if (!text) return 0.0f;
    while (IsSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';

    // Scan the decimal form ourselves so that only it reaches the converter.
    const char* start = text;
    const char* end = text;
    int digits = 0;
    while (IsDigit(*end)) ++end, ++digits;
    if (*end == '.') {
        ++end;
        while (IsDigit(*end)) ++end, ++digits;
    }
    if (digits == 0) return 0.0f;
    // An exponent counts only when a digit follows it, so "2e+" reads as 2.
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (IsDigit(*exponent)) {
            while (IsDigit(*exponent)) ++exponent;
            end = exponent;
        }
    }

    double value = 0.0;
    const std::from_chars_result result = std::from_chars(start, end, value, std::chars_format::general);
    // The range test must come before the narrowing, which is undefined for a double beyond
    // FLT_MAX.
    if (result.ec != std::errc{} || !std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.0f;
    const float magnitude = static_cast<float>(value);
    return negative ? -magnitude : magnitude;
}

void FormatIniInteger(int32_t value, char* out, int outSize)
{
    char text[16];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    CopyOut(text, static_cast<size_t>(result.ptr - text), out, outSize);
}

void FormatIniFloat(float value, char* out, int outSize)
{
    // FLT_MAX has 39 digits before the point.
    char text[64];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 3);
    CopyOut(text, result.ec == std::errc{} ? static_cast<size_t>(result.ptr - text) : 0, out, outSize);
}
