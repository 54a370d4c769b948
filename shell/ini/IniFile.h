// One INI-style text file held in memory as sections of key=value pairs, read and
// written scrambled. Lookups ignore letter case; typed getters fall back to their
// default and write it back into a key whose value is not a number; setters only
// ever change keys that the file already has.
#pragma once
#include <cstdint>

#include "shell/ini/ScrambledText.h"

constexpr int kIniSectionNameSize = 40;
constexpr int kIniKeyNameSize = 38;
constexpr int kIniValueSize = 102;
constexpr int kIniLineSize = 150;
constexpr int kPathSize = 260;

struct IniKey {
    char name[kIniKeyNameSize] = {};
    char value[kIniValueSize] = {};
    IniKey* next = nullptr;
};

struct IniSection {
    char name[kIniSectionNameSize] = {};
    IniKey* keys = nullptr;
    IniSection* next = nullptr;
};

class IniFile {
public:
    IniFile() = default;
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Files
    bool SetFile(const char* path);
    void CopyPath(const char* path);
    void Clear();
    // true when at least one section was read; a line longer than kIniLineSize - 1
    // characters with its '\n' is left out whole.
    bool Load();
    // Written beside the target and renamed over it; false, writing nothing, when
    // the file holds no section.
    bool Save(const char* path);

    // Lookups
    IniKey* FindKey(const char* section, const char* key);
    const char* GetValue(const char* section, const char* key);
    // Copies at most outSize - 1 characters; false (default copied) when missing.
    bool GetString(const char* section, const char* key, char* out, int outSize, const char* defaultText);
    bool GetInt8(const char* section, const char* key, int8_t& out, int8_t defaultValue);
    bool GetUInt8(const char* section, const char* key, uint8_t& out, uint8_t defaultValue);
    bool GetInt16(const char* section, const char* key, int16_t& out, int16_t defaultValue);
    bool GetInt32(const char* section, const char* key, int32_t& out, int32_t defaultValue);
    bool GetFloat(const char* section, const char* key, float& out, float defaultValue);

    // Changes to existing keys; false, changing nothing, when the key is missing. A
    // text is kept up to its first line end.
    bool SetString(const char* section, const char* key, const char* text);
    bool SetInt8(const char* section, const char* key, int8_t value);
    bool SetUInt8(const char* section, const char* key, uint8_t value);
    bool SetInt16(const char* section, const char* key, int16_t value);
    bool SetInt32(const char* section, const char* key, int32_t value);
    bool SetFloat(const char* section, const char* key, float value);

    // Building a file from nothing (the data-set builder and tests). AddKey appends
    // to the last section added.
    IniSection* AddSection(const char* name);
    IniKey* AddKey(const char* name, const char* value);
    // The one way the game adds keys: every section and key of defaults that this
    // file lacks (compared without regard to case) is appended with its default
    // value; present keys keep theirs. True when something was added.
    bool FillMissing(const IniFile& defaults);

    // State
    IniSection* sections = nullptr;
    IniSection* cursor = nullptr;
    int32_t sectionCount = 0;
    char path[kPathSize] = {};
    bool loaded = false;
    ScrambleKey key;
};
