#include "states/scripts/ScriptLineSource.h"

ScrambledFileLines::ScrambledFileLines(const char* path) { file_ = OpenScrambledRead(path, key_); }

ScrambledFileLines::~ScrambledFileLines()
{
    if (file_) std::fclose(file_);
}

bool ScrambledFileLines::ReadLine(char (&line)[kScriptLineSize])
{
    if (!file_) return false;
    ReadScrambledLine(line, kScriptLineSize, file_, key_);
    return !std::feof(file_) && !std::ferror(file_);
}

bool TextLines::ReadLine(char (&line)[kScriptLineSize])
{
    // As the file reader: a read that meets the end of the text is no line.
    int n = 0;
    bool atEnd = false;
    while (n < kScriptLineSize - 1) {
        if (!*cursor_) {
            atEnd = true;
            break;
        }
        const char c = *cursor_++;
        if (c == '\r') continue;
        line[n++] = c;
        if (c == '\n') break;
    }
    line[n] = 0;
    return !atEnd;
}
