// Loads arbitrary bytes as a scrambled INI file, queries and saves it, then loads
// them as a settings file: whatever the bytes, the result holds every default key
// (an unreadable file is kept aside) and saves.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/SettingsFile.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/GameOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/fuzz_ini_" + std::to_string(getpid()) + ".ini";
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
    }
    if (ini.Save(savedPath.c_str())) {
        IniFile reloaded;
        reloaded.SetFile(savedPath.c_str());
        reloaded.Load();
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
    for (const IniSection* section = defaults.sections; section; section = section->next)
        for (const IniKey* key = section->keys; key; key = key->next)
            if (!settings.GetValue(section->name, key->name)) abort();
    if (!settings.Save(savedPath.c_str())) abort();
    RemoveFile(path.c_str());
    RemoveFile(savedPath.c_str());
    return 0;
}
