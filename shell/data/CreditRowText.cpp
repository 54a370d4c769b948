/*
 * Converts credits rows between their text form and CreditRowText. The parser chooses a branch by
 * the first letter and writes to its output only after the last check of that branch. The Format
 * functions build the same syntax from the shared constants but check neither names nor
 * measurements, so their callers must stay within the limits the parser applies.
 */
#include "shell/data/CreditRowText.h"

#include <cstdlib>
#include <cstring>

namespace {

// A whole decimal number from text to end (or to the end of text when end is null),
// within lo..hi.
bool ReadNumber(const char* text, const char* end, long lo, long hi, long& out)
{
    if (!end) end = text + std::strlen(text);
    if (text == end) return false;
    long value = 0;
    for (const char* p = text; p < end; ++p) {
        // Signs, blanks and decimal points are refused along with letters.
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
        // Testing after each digit keeps the value from overflowing on long input: with hi at
        // 1024, the largest value ever formed is 10249.
        if (value > hi) return false;
    }
    if (value < lo) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseCreditRowText(const char* text, CreditRowText& out)
{
    if (!text || !text[0]) return false;
    const char letter = text[0];
    const char* rest = text + 1;
    for (int i = 0; i < 3; ++i) {
        // "RThanks" becomes the text "Thanks" at size 14. A letter with nothing after it is a
        // valid row with empty text.
        if (letter != kCreditTextLetters[i]) continue;
        out.kind = kCreditRowText;
        out.content = rest;
        out.width = 0.0f;
        out.size = kCreditTextSizes[i];
        return true;
    }
    if (letter == kCreditSpaceLetter) {
        long height = 0;
        if (!ReadNumber(rest, nullptr, 0, 100000, height)) return false;
        out.kind = kCreditRowSpace;
        out.content.clear();
        out.width = 0.0f;
        out.size = static_cast<float>(height);
        return true;
    }
    if (letter != kCreditPictureLetter) return false;
    // The first separator ends the name: "Ilogo_D_256x128" gives "logo", 256 and 128. A name that
    // itself contains "_D_" is split too early, and its row is refused when the width is read.
    const char* separator = std::strstr(rest, kCreditPictureSeparator);
    if (!separator) return false;
    const size_t nameLength = static_cast<size_t>(separator - rest);
    if (nameLength == 0 || nameLength >= static_cast<size_t>(kCreditTextureNameSize)) return false;
    const char* widthText = separator + std::strlen(kCreditPictureSeparator);
    const char* cross = widthText;
    while (*cross && *cross != 'X' && *cross != 'x') ++cross;
    if (!*cross) return false;
    long width = 0, height = 0;
    if (!ReadNumber(widthText, cross, 1, kCreditMaxPictureSide, width)) return false;
    if (!ReadNumber(cross + 1, nullptr, 1, kCreditMaxPictureSide, height)) return false;
    out.kind = kCreditRowPicture;
    out.content.assign(rest, nameLength);
    out.width = static_cast<float>(width);
    out.size = static_cast<float>(height);
    return true;
}

std::string FormatCreditText(int sizeIndex, const char* text)
{
    // An index outside 0 to 2 is written as an N row.
    if (sizeIndex < 0 || sizeIndex > 2) sizeIndex = 0;
    return std::string(1, kCreditTextLetters[sizeIndex]) + text;
}

std::string FormatCreditPicture(const char* textureName, int width, int height)
{
    return std::string(1, kCreditPictureLetter) + textureName + kCreditPictureSeparator + std::to_string(width) + "X" +
           std::to_string(height);
}

std::string FormatCreditSpace(int height) { return std::string(1, kCreditSpaceLetter) + std::to_string(height); }
