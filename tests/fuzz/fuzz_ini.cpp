// Loads arbitrary bytes as a scrambled INI file, queries it with every getter,
// changes keys with every setter, and checks that what it saves loads back as the
// same sections and keys; then loads the bytes as a settings file: whatever the
// bytes, the result holds every default key (an unreadable file is kept aside) and
// saves.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzScratch.h"
#include "platform/Files.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/SettingsFile.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/GameOptions.h"

namespace {

// A hash of "section\nkey" in lower case, made without allocating. The check's own
// work is left out of the coverage that guides the fuzzer.
__attribute__((no_sanitize("coverage"))) uint64_t FoldedHash(const char* section, const char* key)
{
    uint64_t hash = 1469598103934665603ull;
    auto add = [&hash](const char* text) {
        for (; *text; ++text) {
            const char c = *text >= 'A' && *text <= 'Z' ? static_cast<char>(*text - 'A' + 'a') : *text;
            hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        }
    };
    add(section);
    hash = (hash ^ '\n') * 1099511628211ull;
    add(key);
    return hash;
}

__attribute__((no_sanitize("coverage"))) bool SameContent(const IniFile& a, const IniFile& b)
{
    const IniSection* left = a.sections;
    const IniSection* right = b.sections;
    for (; left && right; left = left->next, right = right->next) {
        if (strcmp(left->name, right->name) != 0) return false;
        const IniKey* l = left->keys;
        const IniKey* r = right->keys;
        for (; l && r; l = l->next, r = r->next)
            if (strcmp(l->name, r->name) != 0 || strcmp(l->value, r->value) != 0) return false;
        if (l || r) return false;
    }
    return !left && !right;
}

// Every setter on one key, with values taken from the input's last bytes.
void ChangeKey(IniFile& ini, const char* section, const char* key, const uint8_t* data, size_t size)
{
    uint8_t bytes[8] = {};
    for (size_t i = 0; i < sizeof bytes && i < size; ++i) bytes[i] = data[size - 1 - i];
    int32_t wide = 0;
    memcpy(&wide, bytes, sizeof wide);
    float real = 0;
    memcpy(&real, bytes + 4, sizeof real);
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    float f = 0;
    switch (bytes[0] % 6) {
    case 0: ini.SetInt8(section, key, static_cast<int8_t>(wide)); ini.GetInt8(section, key, i8, 1); break;
    case 1: ini.SetUInt8(section, key, static_cast<uint8_t>(wide)); ini.GetUInt8(section, key, u8, 1); break;
    case 2: ini.SetInt16(section, key, static_cast<int16_t>(wide)); ini.GetInt16(section, key, i16, 1); break;
    case 3: ini.SetInt32(section, key, wide); ini.GetInt32(section, key, i32, 1); break;
    case 4: ini.SetFloat(section, key, real); ini.GetFloat(section, key, f, 1.0f); break;
    default: {
        // Text of any length and any bytes, line ends too.
        char text[kIniValueSize + 20] = {};
        memcpy(text, data, std::min(size, sizeof text - 1));
        ini.SetString(section, key, text);
        break;
    }
    }
    if (ini.SetInt32(section, "no such key here", 5)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_ini");
    static const std::string path = "input.ini";
    static const std::string savedPath = path + ".saved";
    FILE* file = OpenFile(path.c_str(), "wb");
    if (!file) return 0;
    if (size > 0) fwrite(data, 1, size, file);
    fclose(file);

    IniFile ini;
    ini.SetFile(path.c_str());
    ini.Load();
    char text[16];
    ini.GetString("Graphics", "Device", text, sizeof text, "none");
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    float f = 0;
    ini.GetInt8("Graphics", "Depth", i8, -1);
    ini.GetUInt8("Sound", "Volume", u8, 7);
    ini.GetInt16("Game", "Points", i16, 15);
    ini.GetInt32("Game", "Seed", i32, 1);
    ini.GetFloat("Game", "Speed", f, 1.5f);
    if (ini.sections && ini.sections->keys) {
        ini.GetInt32(ini.sections->name, ini.sections->keys->name, i32, 3);
        ini.GetFloat(ini.sections->name, ini.sections->keys->name, f, 2.5f);
        ini.GetInt8(ini.sections->name, ini.sections->keys->name, i8, 4);
        ini.GetUInt8(ini.sections->name, ini.sections->keys->name, u8, 5);
        ini.GetInt16(ini.sections->name, ini.sections->keys->name, i16, 6);
        ChangeKey(ini, ini.sections->name, ini.sections->keys->name, data, size);
    }
    if (ini.Save(savedPath.c_str())) {
        IniFile reloaded;
        reloaded.SetFile(savedPath.c_str());
        if (!reloaded.Load() || !SameContent(ini, reloaded)) abort();
    } else if (ini.sections) {
        abort();
    }
    RemoveFile(savedPath.c_str());

    static IniFile defaults;
    if (!defaults.sections) {
        BuildDefaultComputerIni(defaults);
        BuildGameOptionsIni(defaults, InstalledGameOptions());
        // A folder where the unreadable file's copy would go: the rename fails and
        // says nothing, so that runs do not fill the log with the same line.
        const std::string bad = path + ".bad";
        mkdir(bad.c_str(), 0755);
        FILE* marker = fopen((bad + "/keep").c_str(), "wb");
        if (marker) fclose(marker);
    }
    IniFile settings;
    if (!LoadSettingsFile(settings, path.c_str(), defaults)) abort();
    // Names compare without regard to ASCII case; one pass over each file's keys keeps
    // the check from costing a search per default key.
    static std::vector<uint64_t> held;
    held.clear();
    for (const IniSection* section = settings.sections; section; section = section->next)
        for (const IniKey* key = section->keys; key; key = key->next)
            held.push_back(FoldedHash(section->name, key->name));
    std::sort(held.begin(), held.end());
    for (const IniSection* section = defaults.sections; section; section = section->next)
        for (const IniKey* key = section->keys; key; key = key->next)
            if (!std::binary_search(held.begin(), held.end(), FoldedHash(section->name, key->name))) abort();
    if (!settings.Save(savedPath.c_str())) abort();
    RemoveFile(path.c_str());
    RemoveFile(savedPath.c_str());
    return 0;
}
