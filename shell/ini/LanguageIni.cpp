#include "shell/ini/LanguageIni.h"

IniFile* g_LanguageIni = nullptr;
