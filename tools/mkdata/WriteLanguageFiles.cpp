// The text files of "languages": the UI text table english.ini and other.ini, the
// chat filter's word list (one word a line, scrambled like every text file).
#include "platform/Files.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/ScrambledText.h"
#include "tools/mkdata/DataWriter.h"

#include <cstdio>
#include <cstring>

namespace {

// The in-play messages, by message number.
const char* const kGameMessages[] = {"Ace!",      "Point",      "Ball out",    "Foul",
                                     "Time over", "Time out",   "Double touch", "Set point",
                                     "Match point", "Go!",      "OK",          "No"};

const char* const kBannedWords[] = {"darn", "heck", "drat", "blast", "rats", "phooey"};

bool WriteEnglishIni()
{
    IniFile file;
    file.AddSection("GAMEMESS");
    int number = 1;
    for (const char* text : kGameMessages) {
        char key[16];
        snprintf(key, sizeof key, "%d", number++);
        file.AddKey(key, text);
    }
    return file.Save("languages\\english.ini");
}

bool WriteWordList()
{
    ScrambleKey key;
    FILE* file = OpenScrambledWrite("languages\\other.ini", key);
    if (!file) return false;
    bool ok = true;
    for (const char* word : kBannedWords) {
        ok = WriteScrambled(word, static_cast<int>(strlen(word)), file, key) && ok;
        ok = WriteScrambled("\n", 1, file, key) && ok;
    }
    return fclose(file) == 0 && ok;
}

bool WriteLanguageFiles() { return MakeDirectories("languages") && WriteEnglishIni() && WriteWordList(); }

}  // namespace

DNV_REGISTER_DATA_WRITER("language files", 10, WriteLanguageFiles);
