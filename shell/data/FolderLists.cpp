/*
 * Builds the arena and team lists from the installed folders and ends the process unless both
 * match the expected names. InitList scans, filters, upper-cases and sorts; ListEquals then
 * compares position by position, so the expected tables must be in the same sorted order. Only
 * index 1 of the team arrays is filled here. The lists stay allocated until FreeArenaAndTeamLists,
 * which has to run before the lists are built again, because InitList replaces the pointers
 * without releasing the old arrays.
 */
#include "shell/data/FolderLists.h"

#include "platform/Files.h"
#include "platform/FolderSearch.h"
#include "platform/ProcessExit.h"
#include "shell/GameNumbers.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

char (*g_ArenaNames)[kListNameSize] = nullptr;
uint8_t g_ArenaCount = 0;
char (*g_TeamNames[2])[kListNameSize] = {nullptr, nullptr};
uint8_t g_TeamCounts[2] = {0, 0};
char (*g_TeamTitles[2])[kTeamTitleSize] = {nullptr, nullptr};

namespace {

// The largest count a uint8_t can hold, which is the type of the list counts.
constexpr int kMaxListed = 255;

bool IsListed(const std::string& name)
{
    // Only the first seven letters are compared, without regard to case, so "TEXTURES" is left out
    // as well.
    return !name.empty() && name[0] != '.' && strncasecmp(name.c_str(), "Texture", 7) != 0;
}

template <size_t N>
bool ListEquals(char (*list)[kListNameSize], uint8_t count, const char* const (&expected)[N])
{
    // Checked first because an empty list is a null pointer, and the loop below reads N rows.
    if (count != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (strcasecmp(list[i], expected[i]) != 0) return false;
    }
    return true;
}

// One line on stderr saying what the folder holds and what the game needs, then
// the end of the process.
template <size_t N>
[[noreturn]] void RefuseList(const char* folder, char (*list)[kListNameSize], uint8_t count,
                             const char* const (&expected)[N])
{
    std::string reason = std::string("the installed data set was refused: ") + ResolvePath(folder) + " holds ";
    for (uint8_t i = 0; i < count; ++i) reason += (i ? ", " : "") + std::string(list[i]);
    if (count == 0) reason += "nothing";
    reason += " (entries without a '.'); the game needs exactly ";
    for (size_t i = 0; i < N; ++i) {
        // Upper-cased to look like the installed names in the same message, which InitList has
        // already converted.
        std::string name = expected[i];
        for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        reason += (i ? ", " : "") + name;
    }
    ExitProcessWithFailure(reason.c_str());
}

}  // namespace

int CompareListNames(const void* a, const void* b)
{
    // qsort passes the address of a whole row, which is also the address of its first character,
    // so no further dereference is needed.
    return strcasecmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

void InitList(char pattern[], uint8_t* count, char (**list)[kListNameSize])
{
    std::vector<FolderEntry> entries = FindFolderEntries(pattern);
    size_t listed = 0;
    // This pass only counts, to size the array; it must use the same filter as the copying pass
    // below.
    for (const FolderEntry& entry : entries) listed += IsListed(entry.name) ? 1 : 0;
    // The cut happens before sorting: of 300 matches, the first 255 in search order are kept, not
    // the first 255 by name.
    if (listed > kMaxListed) listed = kMaxListed;
    *count = 0;
    *list = nullptr;
    if (listed == 0) return;

    // The trailing parentheses zero the array, so the last byte of each 20-byte slot remains a
    // terminator after at most 19 characters are copied.
    auto* names = new char[listed][kListNameSize]();
    size_t stored = 0;
    for (const FolderEntry& entry : entries) {
        if (stored == listed) break;
        if (!IsListed(entry.name)) continue;
        // Longer names are cut to fit their slot.
        strncpy(names[stored], entry.name.c_str(), kListNameSize - 1);
        for (char* c = names[stored]; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
        ++stored;
    }
    qsort(names, stored, kListNameSize, CompareListNames);
    *count = static_cast<uint8_t>(stored);
    *list = names;
}

int BuildArenaAndTeamLists(TeamTitleReader readTitle)
{
    std::string arenaPattern = std::string(kVenueFolder) + "\\*.";
    // InitList takes a writable pattern, hence data() on a local string and not a literal.
    InitList(arenaPattern.data(), &g_ArenaCount, &g_ArenaNames);
    if (!ListEquals(g_ArenaNames, g_ArenaCount, kVenueNames))
        RefuseList(kVenueFolder, g_ArenaNames, g_ArenaCount, kVenueNames);

    const std::string teamFolder = std::string(kTeamFolder) + "\\" + kCategoryFolders[1];
    std::string teamPattern = teamFolder + "\\*.";
    InitList(teamPattern.data(), &g_TeamCounts[1], &g_TeamNames[1]);
    uint8_t teamCount = g_TeamCounts[1];
    // Titles share their index with the names, so they are read only after InitList has sorted the
    // teams.
    g_TeamTitles[1] = teamCount ? new char[teamCount][kTeamTitleSize]() : nullptr;
    for (uint8_t i = 0; readTitle && i < teamCount; ++i) readTitle(1, i, g_TeamTitles[1][i]);
    if (!ListEquals(g_TeamNames[1], teamCount, kWomenTeamNames))
        RefuseList(teamFolder.c_str(), g_TeamNames[1], teamCount, kWomenTeamNames);
    // Reached only when both lists matched, since RefuseList does not return.
    return 0;
}

void FreeArenaAndTeamLists()
{
    // Deleting null does nothing, so this may run before any build or twice in a row.
    delete[] g_TeamNames[1];
    g_TeamNames[1] = nullptr;
    delete[] g_TeamTitles[1];
    g_TeamTitles[1] = nullptr;
    delete[] g_ArenaNames;
    g_ArenaNames = nullptr;
    g_ArenaCount = 0;
    g_TeamCounts[1] = 0;
}
