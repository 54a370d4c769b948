// The words of one line of a cut-scene script. The first word may end at a blank or a
// tab; the arguments after it are separated by blanks only, so a tab between two
// arguments joins them into one word. Numbers read as decimal text up to the first
// other character; a word without a number reads as 0, and so does a missing one.
#pragma once
#include <cstdint>

constexpr int kScriptLineSize = 100;  // the reader's buffer: 99 characters a read

class ScriptTokens {
public:
    explicit ScriptTokens(const char* line);

    // The next word, or null at the end of the line.
    const char* Next();
    float NextFloat();
    uint8_t NextByte();
    // A position or offset written in metres, in world units (times 10).
    float NextMetres() { return NextFloat() * 10.0f; }
    // A heading written in degrees, in radians.
    float NextHeading() { return NextFloat() / 57.29578f; }
    // Copies the next word, cut to size - 1 characters; "" when there is none.
    const char* NextWord(char* out, int size);

private:
    char text_[kScriptLineSize + 1] = {};
    char* cursor_ = text_;
    bool first_ = true;
};
