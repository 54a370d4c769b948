/*
 * Answers text lookups from one shared table that may be null, substituting a fixed word whenever
 * a text cannot be found.
 */
#include "shell/ini/LanguageIni.h"

#include <cstdio>

IniFile* g_LanguageIni = nullptr;

bool GetText(const TextKey& key, char* out, int outSize)
{
    constexpr const char* kMissing = "ERROR";
    if (g_LanguageIni && key.section && key.key) return g_LanguageIni->GetString(key.section, key.key, out, outSize, kMissing);
    if (out && outSize > 0) snprintf(out, static_cast<size_t>(outSize), "%s", kMissing);
    return false;
}

void ReadGameMessages(char (&messages)[kGameMessageCount][kTextSize])
{
    messages[0][0] = 0;
    // A missing text leaves ERROR in its own entry and the loop goes on.
    for (int id = 1; id < kGameMessageCount; ++id) GetText(kGameMessageKeys[id], messages[id], kTextSize);
}
