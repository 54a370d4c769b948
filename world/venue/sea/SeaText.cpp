/*
 * Reads and writes three numbers, one per line. Read clears the values, loads the text and passes
 * it to Parse, which fills them in line order. Write puts them out in that same order, so its
 * files can be read back.
 */
#include "world/venue/sea/SeaText.h"

#include "platform/Files.h"
#include "shell/ini/IniNumbers.h"

#include <cstdio>
#include <string>

bool SeaText::Read(const char* path)
{
    waterHeight = shorelineX = unused = 0.0f;
    FILE* file = OpenFile(path, "rt");
    if (!file) return false;
    std::string text;
    char chunk[256];
    // Reading ends at about 4096 bytes, however long the file is.
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0 && text.size() < 4096) text.append(chunk, got);
    fclose(file);
    Parse(text.c_str());
    return true;
}

void SeaText::Parse(const char* text)
{
    float* values[3] = {&waterHeight, &shorelineX, &unused};
    const char* line = text;
    for (float* value : values) {
        *value = 0.0f;
        if (!line || !*line) continue;
        // Each number is read from its own line only, so an empty line stays 0 rather
        // than taking the next line's number.
        const char* end = line;
        while (*end && *end != '\n') ++end;
        *value = ParseIniFloat(std::string(line, end).c_str());
        // At the end of the text this stays on the terminator, so the remaining values become 0.
        line = *end ? end + 1 : end;
    }
}

bool SeaText::Write(const char* path) const
{
    AtomicFileWriter writer;
    if (!writer.Open(path)) return false;
    char text[96];
    const int length = snprintf(text, sizeof text, "%g\n%g\n%g\n", waterHeight, shorelineX, unused);
    // A failed write returns before Commit is reached.
    if (!writer.Write(text, static_cast<size_t>(length))) return false;
    return writer.Commit();
}
