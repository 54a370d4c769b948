// The UI text table, "languages\english.ini": every screen looks its texts up here.
#pragma once
#include "shell/ini/IniFile.h"

extern IniFile* g_LanguageIni;
