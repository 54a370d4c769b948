// The text files of "languages": the UI text table english.ini and other.ini, the
// chat filter's word list (one word a line, scrambled like every text file).
#include "platform/Files.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/LanguageIni.h"
#include "shell/ini/ScrambledText.h"
#include "shell/ini/TextKeys.h"
#include "tools/mkdata/DataWriter.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct EnglishText {
    const char* section;
    const char* key;
    const char* text;
};

// The English text of every key the game reads (TextKeys.h).
const EnglishText kEnglish[] = {
    {"GAMEMESS", "ACE", "ACE!"},
    {"GAMEMESS", "POINT", "POINT"},
    {"GAMEMESS", "BALLOUT", "BALL OUT"},
    {"GAMEMESS", "FOUL", "FOUL"},
    {"GAMEMESS", "TIMEOVER", "TIME OVER"},
    {"GAMEMESS", "TIMEOUT", "TIME-OUT"},
    {"GAMEMESS", "DOUBLET", "DOUBLE TOUCH"},
    {"GAMEMESS", "SETPOINT", "SET POINT"},
    {"GAMEMESS", "MATCHPOINT", "MATCH POINT"},
    {"GAMEMESS", "GO", "GO!"},
    {"GAMEMESS", "OK", "OK!"},
    {"GAMEMESS", "NO", "NO!"},
};

const EnglishText* FindEnglish(const TextKey& key)
{
    for (const EnglishText& entry : kEnglish)
        if (strcasecmp(entry.section, key.section) == 0 && strcasecmp(entry.key, key.key) == 0) return &entry;
    return nullptr;
}

const char* const kBannedWords[] = {"darn", "heck", "drat", "blast", "rats", "phooey"};

// One section per section name, in the order the game's keys first name them. A
// key without an English text, or with one too long for a screen, stops the build.
bool WriteEnglishIni()
{
    IniFile file;
    std::vector<const char*> sections;
    const std::vector<TextKey> keys = AllTextKeys();
    for (const TextKey& key : keys) {
        bool known = false;
        for (const char* section : sections) known = known || strcasecmp(section, key.section) == 0;
        if (!known) sections.push_back(key.section);
    }
    for (const char* section : sections) {
        file.AddSection(section);
        for (const TextKey& key : keys) {
            if (strcasecmp(key.section, section) != 0) continue;
            const EnglishText* english = FindEnglish(key);
            if (!english || strlen(english->text) >= kTextSize) {
                fprintf(stderr, "mkdata: no English text of %s/%s fits\n", key.section, key.key);
                return false;
            }
            file.AddKey(key.key, english->text);
        }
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
