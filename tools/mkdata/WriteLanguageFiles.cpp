// The text files of "languages": the UI text table english.ini and other.ini, the
// chat filter's word list (one word a line, scrambled like every text file).
#include "platform/Files.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/LanguageIni.h"
#include "shell/ini/ScrambledText.h"
#include "shell/ini/TextKeys.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/texts/EnglishTexts.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<EnglishTextTable>& Tables()
{
    static std::vector<EnglishTextTable> tables;
    return tables;
}

const EnglishText* FindEnglish(const char* section, const char* key)
{
    for (const EnglishTextTable& table : Tables())
        for (int i = 0; i < table.count; ++i)
            if (strcasecmp(table.texts[i].section, section) == 0 && strcasecmp(table.texts[i].key, key) == 0)
                return &table.texts[i];
    return nullptr;
}

const char* const kBannedWords[] = {"darn", "heck", "drat", "blast", "rats", "phooey"};

// One section per section name, in the order the tables first name them, each with
// its keys in table order. A key the game reads without an English text, or a text
// too long for a screen, stops the build.
bool WriteEnglishIni()
{
    for (const TextKey& key : AllTextKeys()) {
        if (!FindEnglish(key.section, key.key)) {
            fprintf(stderr, "mkdata: no English text of %s/%s\n", key.section, key.key);
            return false;
        }
    }
    std::vector<const char*> sections;
    for (const EnglishTextTable& table : Tables()) {
        for (int i = 0; i < table.count; ++i) {
            bool known = false;
            for (const char* section : sections) known = known || strcasecmp(section, table.texts[i].section) == 0;
            if (!known) sections.push_back(table.texts[i].section);
        }
    }
    IniFile file;
    for (const char* section : sections) {
        file.AddSection(section);
        for (const EnglishTextTable& table : Tables()) {
            for (int i = 0; i < table.count; ++i) {
                const EnglishText& english = table.texts[i];
                if (strcasecmp(english.section, section) != 0) continue;
                if (strlen(english.text) >= kTextSize) {
                    fprintf(stderr, "mkdata: the English text of %s/%s is too long\n", english.section, english.key);
                    return false;
                }
                // Two parts of the game may read the same key: the first table's text is kept.
                if (file.FindKey(section, english.key)) continue;
                file.AddKey(english.key, english.text);
            }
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

EnglishTextRegistration::EnglishTextRegistration(const char* name, const EnglishText* texts, int count)
{
    std::vector<EnglishTextTable>& tables = Tables();
    EnglishTextTable table{name, texts, count};
    auto at = tables.begin();
    while (at != tables.end() && strcmp(at->name, name) <= 0) ++at;
    tables.insert(at, table);
}

const EnglishTextTable* RegisteredEnglishTexts(int& count)
{
    count = static_cast<int>(Tables().size());
    return Tables().data();
}

DNV_REGISTER_DATA_WRITER("language files", 10, WriteLanguageFiles);
