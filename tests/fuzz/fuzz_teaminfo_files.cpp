// Loads a team through its files as the game does: arbitrary bytes become the team's
// "TeamInfo.qwl" (or, with the first byte's low bit, the network game's "backup.qwl")
// in a listed team folder. A file the reader accepts loads as the decoder reads it,
// saves, and loads back the same; a file it refuses ends the process, which the
// fuzzer cannot follow, so only the decision is checked for those.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "FuzzScratch.h"
#include "shell/data/FolderLists.h"
#include "shell/session/NetRole.h"
#include "sim/teamfiles/TeamFile.h"
#include "sim/teamfiles/TeamInfo.h"

namespace {

bool SameRecord(const TeamInfo& a, const TeamInfo& b)
{
    uint8_t left[kTeamFileSize], right[kTeamFileSize];
    EncodeTeamFile(a, left);
    EncodeTeamFile(b, right);
    // The team name and title come from the folder, not the file.
    return memcmp(left + 71, right + 71, kTeamFileSize - 71) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_teaminfo_files");
    static char names[1][kListNameSize] = {"ZODIAC"};
    g_TeamNames[1] = names;
    g_TeamCounts[1] = 1;
    std::error_code error;
    std::filesystem::remove_all("Team", error);
    if (!MakeDirectories("Team/Woman/Zodiac")) abort();
    const bool network = size > 0 && (data[0] & 1);
    const uint8_t* bytes = size > 0 ? data + 1 : data;
    const size_t length = size > 0 ? size - 1 : 0;
    if (!WriteFuzzFile(network ? "Team/Woman/Zodiac/backup.qwl" : "Team/Woman/Zodiac/TeamInfo.qwl", bytes, length))
        return 0;
    TeamInfo decoded;
    if (!DecodeTeamFile(bytes, length, decoded)) return 0;
    g_NetRole = network ? kNetRoleHost : kNetRoleNone;
    TeamInfo team;
    team.Load(1, 0, nullptr);
    if (!SameRecord(team, decoded) || strcmp(team.name, "ZODIAC") != 0) abort();
    // Saving writes the single-player file, which then loads as it was saved.
    g_NetRole = kNetRoleNone;
    if (!team.Save(1, 0)) abort();
    TeamInfo again;
    again.Load(1, 0, nullptr);
    if (!SameRecord(again, team)) abort();
    return 0;
}
