// Loading a settings file that the game writes back (computer.ini, gameopt.ini) so
// that it always holds every key the game reads and writes.
#pragma once
#include "shell/ini/IniFile.h"

// Sets the path and loads the file. One that exists but cannot be read (a bad key
// byte, no section) is kept aside as "<path>.bad", replacing an older one, and said
// so on stderr; then every section and key of defaults the file lacks is added
// with its default value. True when the file holds a section afterwards.
bool LoadSettingsFile(IniFile& file, const char* path, const IniFile& defaults);
