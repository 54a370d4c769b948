// The English texts of "languages\english.ini". Each part of the game keeps the texts
// of the keys it reads in a table of its own file and registers it here; the writer
// puts every registered key into its section.
#pragma once

struct EnglishText {
    const char* section;
    const char* key;
    const char* text;
};

struct EnglishTextRegistration {
    // Tables are written in the order of their names, each in its own order.
    EnglishTextRegistration(const char* name, const EnglishText* texts, int count);
};

#define DNV_REGISTER_ENGLISH_TEXTS(name, table) \
    static EnglishTextRegistration g_EnglishTexts_##table(name, table, static_cast<int>(sizeof table / sizeof table[0]))

// Every registered text, tables in name order.
struct EnglishTextTable {
    const char* name;
    const EnglishText* texts;
    int count;
};
const EnglishTextTable* RegisteredEnglishTexts(int& count);
