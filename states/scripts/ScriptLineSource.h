// Where a script's lines come from: a file through the scrambled text codec, or a text
// in memory read the same way (99 characters a read, carriage returns dropped, a last
// line without its line feed never read).
#pragma once
#include <cstdio>

#include "shell/ini/ScrambledText.h"
#include "states/scripts/ScriptTokens.h"

class ScriptLineSource {
public:
    virtual ~ScriptLineSource() = default;
    // The next line into the buffer; false at the end.
    virtual bool ReadLine(char (&line)[kScriptLineSize]) = 0;
};

class ScrambledFileLines : public ScriptLineSource {
public:
    explicit ScrambledFileLines(const char* path);
    ~ScrambledFileLines() override;
    bool IsOpen() const { return file_ != nullptr; }
    bool ReadLine(char (&line)[kScriptLineSize]) override;

private:
    FILE* file_ = nullptr;
    ScrambleKey key_;
};

class TextLines : public ScriptLineSource {
public:
    explicit TextLines(const char* text) : cursor_(text ? text : "") {}
    bool ReadLine(char (&line)[kScriptLineSize]) override;

private:
    const char* cursor_;
};
