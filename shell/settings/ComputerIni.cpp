/*
 * Builds a complete default computer.ini in memory and hands it to LoadSettingsFile, which fills
 * g_ComputerIni. The match set-up section is appended by its own module, so its keys are there
 * after a load like the others. A new key belongs in BuildDefaultComputerIni, under the section it
 * is to be read from.
 */
#include "shell/settings/ComputerIni.h"
#include "shell/settings/MatchSetupStore.h"

#include "shell/ini/SettingsFile.h"

#include <cstdio>

IniFile g_ComputerIni;

namespace {

constexpr int kControllerSlots = 8;
constexpr int kBindingCount = 14;

const char* const kBindingKeys[kBindingCount] = {"Up", "Down", "Left", "Right", "Button00", "Button01", "Button02",
                                                  "Button03", "Button04", "Button05", "Button06", "Button07",
                                                  "Button08", "Button09"};

// Scan codes of the two keyboard maps, in the order of kBindingKeys.
const int kKeyboardMaps[2][kBindingCount] = {
    {200, 208, 203, 205, 30, 31, 32, 20, 18, 17, 19, 16, 1, 28},
    {33, 46, 45, 47, 48, 49, 50, 20, 36, 35, 5, 2, 15, 57},
};

// A game controller: y axis 1, x axis 0, buttons 0 to 9.
const int kGameControllerMap[kBindingCount] = {1, 1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The key goes under the section added last, so the order of calls decides where it lands. 16
// bytes hold the longest int, -2147483648, with its terminator.
void AddNumber(IniFile& file, const char* key, int value)
{
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    file.AddKey(key, text);
}

}  // namespace

void BuildDefaultComputerIni(IniFile& file)
{
    file.AddSection("GRAPHICS");
    AddNumber(file, "Device", 0);
    AddNumber(file, "Resolution", 0);  // a window
    AddNumber(file, "Frequency", 0);
    AddNumber(file, "Language", 1);
    file.AddSection("ENGINE");
    AddNumber(file, "PROGRAM", 1);
    AddNumber(file, "BUFFER", 1);
    AddNumber(file, "COMPRESS", 0);
    AddNumber(file, "RANGE", 1);
    AddNumber(file, "TEXTUREQ", 0);
    for (int slot = 0; slot < kControllerSlots; ++slot) {
        char section[kIniSectionNameSize];
        // Section names count from 1: slot 0 is "CONTROLLER 1".
        snprintf(section, sizeof section, "CONTROLLER %1i", slot + 1);
        file.AddSection(section);
        // The first two slots get a keyboard map each, and slots 2 to 7 share the game controller
        // map.
        const int* map = slot < 2 ? kKeyboardMaps[slot] : kGameControllerMap;
        for (int binding = 0; binding < kBindingCount; ++binding) AddNumber(file, kBindingKeys[binding], map[binding]);
    }
    AddMatchSetupDefaults(file);
}

void LoadComputerIni()
{
    IniFile defaults;
    BuildDefaultComputerIni(defaults);
    LoadSettingsFile(g_ComputerIni, "computer.ini", defaults);
}
