// The UI text table, "languages\english.ini": every screen looks its texts up here.
#pragma once
#include "shell/ini/IniFile.h"
#include "shell/ini/TextKeys.h"

extern IniFile* g_LanguageIni;

// The longest text a screen keeps, with its terminator.
constexpr int kTextSize = 100;

// Copies the text of key (at most outSize - 1 characters); "ERROR" when the table or
// the key is missing, and false then.
bool GetText(const TextKey& key, char* out, int outSize);

// The HUD's in-play messages: entry 0 empty, entries 1 to 12 their texts.
void ReadGameMessages(char (&messages)[kGameMessageCount][kTextSize]);
