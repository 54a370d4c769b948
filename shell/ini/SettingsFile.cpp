/*
 * Loads a settings file and completes it from defaults, first moving aside one that exists but
 * yields no section.
 */
#include "shell/ini/SettingsFile.h"

#include "platform/Files.h"

#include <cstdio>
#include <string>

bool LoadSettingsFile(IniFile& file, const char* path, const IniFile& defaults)
{
    if (!file.SetFile(path)) return false;
    if (!file.Load() && FileExists(path)) {
        const std::string kept = std::string(path) + ".bad";
        if (RenameFile(path, kept.c_str()))
            fprintf(stderr, "dunaveer: %s could not be read; it is kept as %s and the defaults are used\n", path,
                    kept.c_str());
    }
    // Runs after a failed load too, so a new file starts from the defaults.
    file.FillMissing(defaults);
    return file.sections != nullptr;
}
