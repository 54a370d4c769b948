/*
 * Prepares the world a competition needs: team files on disk, the women's team list read back from
 * them, and the venue count, options and category in globals. CompetitionFolder enters its
 * temporary folder before writing, because the paths are relative, and frees the list when it is
 * destroyed. Its save-file helpers work on the women's category only. The free functions at the
 * end fill g_MatchResult and the entry arrays that the tests pass to a competition.
 */
#include "tests/competition/CompetitionFixture.h"

#include <string>

#include "competition/CompetitionKind.h"
#include "platform/Files.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "sim/teamfiles/TeamFile.h"
#include "sim/teamfiles/TeamInfo.h"

void WriteCompetitionTeams()
{
    for (const char* name : kWomenTeamNames) {
        const std::string folder = std::string("Team/Woman/") + name;
        MakeDirectories(folder.c_str());
        TeamInfo team;
        snprintf(team.name, sizeof team.name, "%s", name);
        for (PlayerInfo& player : team.players) {
            player.height = 180;
            player.stamina = 90;
            player.morale = 90;
        }
        WriteTeamFile((folder + "/TeamInfo.qwl").c_str(), team);
    }
    char pattern[] = "Team\\Woman\\*.";
    // Must follow the loop above, since the list is built from the team folders it has just made.
    InitList(pattern, &g_TeamCounts[kWomenCategory], &g_TeamNames[kWomenCategory]);
    g_ArenaCount = kVenueCount;
    g_GameOptions = InstalledGameOptions();
    g_GameOptions.pitch = kVenueCount;
    g_GameOptions.numset = 3;
    g_MatchSetup.category = kWomenCategory;
}

void FreeCompetitionTeams()
{
    // Clearing the pointer and the count makes a second call harmless, because deleting a null
    // array does nothing.
    delete[] g_TeamNames[kWomenCategory];
    g_TeamNames[kWomenCategory] = nullptr;
    g_TeamCounts[kWomenCategory] = 0;
    g_ArenaCount = 0;
}

CompetitionFolder::CompetitionFolder()
{
    dir_.Enter();
    WriteCompetitionTeams();
}

CompetitionFolder::~CompetitionFolder() { FreeCompetitionTeams(); }

std::string CompetitionFolder::Read(int kind) const
{
    const char* name = SaveFileName(kind, kWomenCategory);
    // A missing save reads as an empty string, so callers need no separate check.
    return FileExists(name) ? dir_.ReadBytes(name) : std::string();
}

void CompetitionFolder::Write(int kind, const std::string& bytes) const
{
    dir_.WriteBytes(SaveFileName(kind, kWomenCategory), bytes);
}

bool CompetitionFolder::Exists(const std::string& name) const { return FileExists(name.c_str()); }

void SetMatchResult(bool teamAWins, bool threeSets)
{
    // Starts from an empty result so that no set of an earlier match is left over. With both
    // arguments true the sets become 21-15, 17-21 and 15-12; with threeSets false they are 21-15
    // and 21-18.
    g_MatchResult = MatchResult{};
    const int winner = teamAWins ? 0 : 1;
    g_MatchResult.setsWon[winner] = 2;
    g_MatchResult.setScores[0][winner] = 21;
    g_MatchResult.setScores[0][1 - winner] = 15;
    if (threeSets) {
        g_MatchResult.setsWon[1 - winner] = 1;
        g_MatchResult.setScores[1][1 - winner] = 21;
        g_MatchResult.setScores[1][winner] = 17;
        g_MatchResult.setScores[2][winner] = 15;
        g_MatchResult.setScores[2][1 - winner] = 12;
    } else {
        g_MatchResult.setScores[1][winner] = 21;
        g_MatchResult.setScores[1][1 - winner] = 18;
    }
}

void MakeEntries(uint8_t count, uint8_t* teams, uint8_t* controllers, uint32_t humanMask)
{
    for (uint8_t i = 0; i < count; ++i) {
        teams[i] = i;
        // Bit i of the mask belongs to entry i: 0b101 gives entries 0 and 2 the value 0xf0 and the
        // rest kNoController.
        controllers[i] = (humanMask >> i) & 1 ? 0xf0 : kNoController;
    }
}
