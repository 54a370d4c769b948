/*
 * Loads and saves teams by their place in the installed team lists. Both directions build the path
 * with TeamFilePath, which refuses a category or index outside the lists, and leave the byte
 * layout to TeamFile. Load treats any failure as fatal, while Save reports it to the caller. The
 * folder name from the list, not the text in the file, is what a loaded team shows.
 */
#include "sim/teamfiles/TeamInfo.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "shell/session/NetRole.h"
#include "platform/Files.h"
#include "platform/ProcessExit.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "sim/teamfiles/TeamFile.h"

namespace {

constexpr int8_t kRestedValue = 90;

// The path of a team's file, or false when the team is not in the lists.
bool TeamFilePath(uint8_t category, uint8_t teamIndex, const char* fileName, char (&path)[kPathSize])
{
    if (category > 1 || !g_TeamNames[category] || teamIndex >= g_TeamCounts[category]) return false;
    int length = snprintf(path, sizeof path, "%s\\%s\\%.*s\\%s", kTeamFolder, CategoryFolder(category),
                          kListNameSize - 1, g_TeamNames[category][teamIndex], fileName);
    // snprintf returns the length the full path would need, so a result of kPathSize or more means
    // it was cut, and the path is refused.
    return length > 0 && length < kPathSize;
}

template <size_t N>
void CopyBounded(char (&out)[N], const char* text)
{
    snprintf(out, N, "%.*s", static_cast<int>(N - 1), text);
}

template <size_t N>
void UpperCase(char (&text)[N])
{
    // The cast matters because toupper is undefined for negative char values; the zero bytes after
    // the text stay zero.
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
}

}  // namespace

void TeamInfo::Load(uint8_t category, uint8_t teamIndex, LevelConfig* config)
{
    const char* fileName = g_NetRole != kNetRoleNone ? "backup.qwl" : "TeamInfo.qwl";
    char path[kPathSize] = {};
    uint8_t bytes[kTeamFileSize] = {};
    // Stays 0 for an unlisted team or a file that does not open, so DecodeTeamFile refuses both
    // and one failure branch serves all cases.
    size_t size = 0;
    const bool listed = TeamFilePath(category, teamIndex, fileName, path);
    if (listed) {
        if (FILE* file = OpenFile(path, "rb")) {
            size = fread(bytes, 1, sizeof bytes, file);
            fclose(file);
        }
    }
    if (!DecodeTeamFile(bytes, size, *this)) {
        char reason[kPathSize + 96];
        if (listed)
            snprintf(reason, sizeof reason,
                     "the installed data set was refused: team file %s is missing, short or "
                     "not of version 1",
                     ResolvePath(path).c_str());
        else
            snprintf(reason, sizeof reason, "team %d of category %d is not in the installed team list", teamIndex,
                     category);
        ExitProcessWithFailure(reason);
    }

    char folderName[kListNameSize];
    // Indexing the list is valid here, because an unlisted team has already ended the process.
    // Name and title are then cut to 19 and 49 characters.
    CopyBounded(folderName, g_TeamNames[category][teamIndex]);
    CopyBounded(name, folderName);
    CopyBounded(title, folderName);
    // Both athletes share the caller's config without owning it, so it must outlive them or be
    // replaced.
    for (PlayerInfo& player : players) player.SetLevelConfig(config);
}

bool TeamInfo::Save(uint8_t category, uint8_t teamIndex)
{
    char path[kPathSize];
    bool written = TeamFilePath(category, teamIndex, "TeamInfo.qwl", path) && WriteTeamFile(path, *this);
    // Upper-casing follows the write, so the file keeps the spelling from before; it happens even
    // when the write failed.
    UpperCase(name);
    UpperCase(title);
    return written;
}

void TeamInfo::ResetFitness()
{
    for (PlayerInfo& player : players) {
        player.stamina = kRestedValue;
        player.morale = kRestedValue;
    }
}

void ReadTeamTitle(uint8_t category, uint8_t teamIndex, char* title)
{
    TeamInfo scratch;
    // Load replaces the title with the folder name, so that is what the caller receives. A team
    // that cannot be loaded ends the process here too.
    scratch.Load(category, teamIndex, nullptr);
    snprintf(title, kTeamTitleSize, "%s", scratch.title);
}
