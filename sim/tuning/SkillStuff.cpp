/*
 * Loads the block thresholds of skillstuff.ini into two shared globals and writes such a file.
 * LoadSkillStuff allocates the array, which stays until FreeBlockThresholds or the next load. Both
 * directions build their keys from the same constants, so the loader finds what the writer saved.
 */
#include "sim/tuning/SkillStuff.h"

#include <cstdio>

#include "shell/ini/IniFile.h"
#include "shell/ini/IniNumbers.h"

float* g_BlockThresholds = nullptr;
uint8_t g_BlockThresholdCount = 0;

namespace {

const char kSection[] = "BLOCK_STUFF";
const char kCountKey[] = "THOLDNUM";
const char kValueKeyFormat[] = "THOLD%d";

}  // namespace

void LoadSkillStuff()
{
    FreeBlockThresholds();
    IniFile* file = new IniFile;
    if (file->SetFile("skillstuff.ini")) file->Load();
    file->GetUInt8(kSection, kCountKey, g_BlockThresholdCount, 0);
    // At least one element is allocated, so after a load the pointer is set even when the count is
    // 0; readers must go by the count.
    g_BlockThresholds = new float[g_BlockThresholdCount > 0 ? g_BlockThresholdCount : 1];
    for (int i = 0; i < g_BlockThresholdCount; ++i) {
        char key[kIniKeyNameSize];
        snprintf(key, sizeof key, kValueKeyFormat, i);
        file->GetFloat(kSection, key, g_BlockThresholds[i], 0.0f);
    }
    delete file;
}

void FreeBlockThresholds()
{
    // Deleting null does nothing, so repeated calls and a first load are fine.
    delete[] g_BlockThresholds;
    g_BlockThresholds = nullptr;
    g_BlockThresholdCount = 0;
}

bool WriteSkillStuffFile(const char* path, const float* thresholds, uint8_t count)
{
    IniFile file;
    file.AddSection(kSection);
    char text[kIniValueSize];
    snprintf(text, sizeof text, "%d", count);
    file.AddKey(kCountKey, text);
    for (int i = 0; i < count; ++i) {
        char key[kIniKeyNameSize];
        snprintf(key, sizeof key, kValueKeyFormat, i);
        FormatIniFloat(thresholds[i], text, sizeof text);
        file.AddKey(key, text);
    }
    return file.Save(path);
}
