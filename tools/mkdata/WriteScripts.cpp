// The cut-scene files: "scripts.pqs" (the match scenes) and "training.pqs" (the drills'
// tutorials), each written through the scrambled text codec that the game reads them
// with. A line the game's reader would split (100 characters or more) or a tab stops
// the build.
#include <cstdio>
#include <cstring>

#include "shell/ini/ScrambledText.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/scripts/ScriptBook.h"

namespace {

constexpr size_t kLongestLine = 99;

bool WriteScriptFile(const char* path, const char* text)
{
    for (const char* line = text; *line;) {
        const char* end = std::strchr(line, '\n');
        const size_t length = end ? static_cast<size_t>(end - line) : std::strlen(line);
        if (length > kLongestLine || std::memchr(line, '\t', length) || !end) {
            std::fprintf(stderr, "mkdata: %s has a line the game cannot read: %.40s\n", path, line);
            return false;
        }
        line = end + 1;
    }
    ScrambleKey key;
    FILE* file = OpenScrambledWrite(path, key);
    if (!file) return false;
    const bool written = WriteScrambled(text, static_cast<int>(std::strlen(text)), file, key);
    return std::fclose(file) == 0 && written;
}

bool WriteScripts()
{
    return WriteScriptFile("scripts.pqs", kMatchScripts) && WriteScriptFile("training.pqs", kTrainingScripts);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("cut-scene scripts", 60, WriteScripts);
