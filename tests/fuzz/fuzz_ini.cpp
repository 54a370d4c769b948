// Loads arbitrary bytes as a scrambled INI file, queries and saves it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "shell/ini/IniFile.h"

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
    RemoveFile(path.c_str());
    RemoveFile(savedPath.c_str());
    return 0;
}
