/*
 * Carries the set-up between g_MatchSetup and g_ComputerIni as single bytes, with 255 for nothing
 * kept. RestoreMatchSetup needs computer.ini, the team counts and the venue count loaded, and the
 * defaults already set, because a rejected category, venue or team pair leaves the present value.
 * KeepMatchSetup has to run before computer.ini is saved.
 */
#include "shell/settings/MatchSetupStore.h"

#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/MatchSetup.h"

#include <cstdio>
#include <initializer_list>

namespace {

const char* const kControllerKeys[4] = {"Controller1", "Controller2", "Controller3", "Controller4"};
constexpr uint8_t kNothingKept = 255;
constexpr uint8_t kLocalSlots = 8;

void AddByte(IniFile& file, const char* key, uint8_t value)
{
    char text[8];
    snprintf(text, sizeof text, "%d", value);
    file.AddKey(key, text);
}

uint8_t Read(const char* key)
{
    // Both the start value and the default are 255, so a key without a value reads as nothing
    // kept.
    uint8_t value = kNothingKept;
    g_ComputerIni.GetUInt8(kMatchSetupSection, key, value, kNothingKept);
    return value;
}

}  // namespace

void AddMatchSetupDefaults(IniFile& file)
{
    file.AddSection(kMatchSetupSection);
    for (const char* key : {"Category", "Arena", "TeamA", "TeamB"}) AddByte(file, key, kNothingKept);
    for (const char* key : kControllerKeys) AddByte(file, key, kNothingKept);
}

void RestoreMatchSetup()
{
    const uint8_t category = Read("Category");
    // The range test comes first because the category is then used as an index; a category with no
    // teams is refused.
    if (category < 2 && g_TeamCounts[category] > 0) g_MatchSetup.category = category;
    const uint8_t arena = Read("Arena");
    if (arena < g_ArenaCount) g_MatchSetup.arena = arena;
    const uint8_t teams[2] = {Read("TeamA"), Read("TeamB")};
    // Uses the category just restored, or the default if that was refused, because team numbers
    // are indexes into its list.
    const uint8_t count = g_MatchSetup.category < 2 ? g_TeamCounts[g_MatchSetup.category] : 0;
    // The pair is taken whole or not at all: replacing one team could match it with itself. A kept
    // 255 fails too, as the count is at most 255.
    if (teams[0] < count && teams[1] < count && teams[0] != teams[1]) {
        g_MatchSetup.teams[0] = teams[0];
        g_MatchSetup.teams[1] = teams[1];
    }
    // Only local controllers are kept; a remote player belongs to a session.
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t controller = Read(kControllerKeys[slot]);
        g_MatchSetup.controllers[slot] = controller < kLocalSlots ? controller : kComputerController;
    }
}

void KeepMatchSetup()
{
    g_ComputerIni.SetUInt8(kMatchSetupSection, "Category", g_MatchSetup.category);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "Arena", g_MatchSetup.arena);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamA", g_MatchSetup.teams[0]);
    g_ComputerIni.SetUInt8(kMatchSetupSection, "TeamB", g_MatchSetup.teams[1]);
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t controller = g_MatchSetup.controllers[slot];
        // Remote (254) and computer (255) are both written as 255 and come back as the computer.
        g_ComputerIni.SetUInt8(kMatchSetupSection, kControllerKeys[slot],
                               controller < kLocalSlots ? controller : kNothingKept);
    }
}
