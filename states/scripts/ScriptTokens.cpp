/*
 * Cuts one script line into words inside the object's own buffer: Next puts a terminator over the
 * separator it stops at and returns a pointer into that buffer, and the number and word readers
 * all draw from it, so their call order is the word order.
 */
#include "states/scripts/ScriptTokens.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }

}  // namespace

ScriptTokens::ScriptTokens(const char* line) { std::snprintf(text_, sizeof text_, "%s", line ? line : ""); }

const char* ScriptTokens::Next()
{
    const bool tabSeparates = first_;
    first_ = false;
    auto separator = [tabSeparates](char c) { return IsBlank(c) || (tabSeparates && c == '\t'); };
    while (*cursor_ && separator(*cursor_)) ++cursor_;
    if (!*cursor_) return nullptr;
    char* start = cursor_;
    while (*cursor_ && !separator(*cursor_)) ++cursor_;
    if (*cursor_) *cursor_++ = 0;
    return start;
}

float ScriptTokens::NextFloat()
{
    const char* word = Next();
    return word ? std::strtof(word, nullptr) : 0.0f;
}

uint8_t ScriptTokens::NextByte()
{
    // Wider numbers wrap to eight bits: 300 reads as 44.
    const char* word = Next();
    return word ? static_cast<uint8_t>(std::strtol(word, nullptr, 10)) : 0;
}

const char* ScriptTokens::NextWord(char* out, int size)
{
    const char* word = Next();
    std::snprintf(out, static_cast<size_t>(size), "%s", word ? word : "");
    return out;
}
