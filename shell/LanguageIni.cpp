/*
 * Defines one shared IniFile pointer, null until other code assigns it.
 */
#include "shell/LanguageIni.h"

IniFile* g_LanguageIni = nullptr;
