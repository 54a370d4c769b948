// The venue and team lists built from the installed folders at start-up, and the
// check that the installed data set is the one the game was made for.
#pragma once
#include <cstdint>

constexpr int kListNameSize = 20;
constexpr int kTeamTitleSize = 50;

extern char (*g_ArenaNames)[kListNameSize];
extern uint8_t g_ArenaCount;
extern char (*g_TeamNames[2])[kListNameSize];   // by gender category; men stay empty
extern uint8_t g_TeamCounts[2];
extern char (*g_TeamTitles[2])[kTeamTitleSize];

// Lists the entries matching pattern (not starting with '.', not "Texture..."),
// upper-cased and sorted; list is null when nothing matched. At most 255 names.
void InitList(char pattern[], uint8_t* count, char (**list)[kListNameSize]);
int CompareListNames(const void* a, const void* b);

// Reads the title of team teamIndex of a gender category into title (kTeamTitleSize).
using TeamTitleReader = void (*)(uint8_t category, uint8_t teamIndex, char* title);

// Ends the process with exit code -1, saying why on stderr, unless the installed set
// is the expected one.
// The team titles come from readTitle (the team files' reader); null leaves them empty.
int BuildArenaAndTeamLists(TeamTitleReader readTitle);
void FreeArenaAndTeamLists();
