// Reads arbitrary bytes as a competition save of every kind and, when one is
// resumed, plays on from it and saves it again. The first byte picks the file (the
// kind's number, 0 to 6); an embedded play-off or final is read beside a valid
// championship or Olympic file in its final phase. With DNV_FUZZ_WRITE_SEED set to a
// folder it only writes one real save of each kind there and ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamFile.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

std::vector<uint8_t> g_ParentFiles[kCompetitionKindCount];

void WriteTeams()
{
    for (const char* name : kWomenTeamNames) {
        const std::string folder = std::string("Team/Woman/") + name;
        MakeDirectories(folder.c_str());
        TeamInfo team;
        WriteTeamFile((folder + "/TeamInfo.qwl").c_str(), team);
    }
    char pattern[] = "Team\\Woman\\*.";
    InitList(pattern, &g_TeamCounts[kWomenCategory], &g_TeamNames[kWomenCategory]);
    g_ArenaCount = kVenueCount;
    g_GameOptions = InstalledGameOptions();
    g_GameOptions.pitch = kVenueCount;
    g_MatchSetup.category = kWomenCategory;
}

// Plays a computer competition of the kind for some steps (or into its final phase) and saves it.
void PlayAndSave(int kind, bool intoFinalPhase)
{
    SeedRandom(static_cast<uint32_t>(kind + 1));
    CompetitionManager manager;
    manager.SetKind(kind);
    uint8_t teams[12], controllers[12];
    const uint8_t count = kind == kCompetitionChampionship || kind == kCompetitionOlympic ? 12 : 8;
    for (uint8_t i = 0; i < count; ++i) {
        teams[i] = i;
        controllers[i] = i == 1 ? 0xf0 : kNoController;
    }
    if (!manager.Create(teams, controllers, 0, count)) abort();
    for (int step = 0; step < 400 && (intoFinalPhase ? !manager.IsFinalPhase() : step < 6); ++step)
        if (manager.PlayNext() == kPlayNextHumanMatch) manager.PlayNext();
    if (!manager.Save()) abort();
}

std::vector<uint8_t> ReadFile(int kind)
{
    std::vector<uint8_t> bytes;
    if (!ReadSaveFile(kind, kWomenCategory, bytes)) abort();
    return bytes;
}

int ParentOf(int kind)
{
    return kind == kCompetitionEmbeddedPlayOff        ? kCompetitionChampionship
           : kind == kCompetitionEmbeddedOlympicFinal ? kCompetitionOlympic
                                                      : kind;
}

void WriteSeeds(const char* folder)
{
    for (int kind = 0; kind < kCompetitionKindCount; ++kind) {
        PlayAndSave(ParentOf(kind), kind != ParentOf(kind));
        std::vector<uint8_t> bytes = ReadFile(kind);
        bytes.insert(bytes.begin(), static_cast<uint8_t>(kind));
        const std::string path = std::string(folder) + "/save" + std::to_string(kind);
        ByteWriter out;
        out.bytes = bytes;
        if (!out.Save(path.c_str())) abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* seeds = getenv("DNV_FUZZ_WRITE_SEED");
    std::string seedFolder = seeds ? seeds : "";
    if (!seedFolder.empty() && seedFolder[0] != '/') seedFolder = std::filesystem::absolute(seedFolder).string();
    EnterFuzzScratch("fuzz_competition_save");
    WriteTeams();
    if (seeds) {
        WriteSeeds(seedFolder.c_str());
        exit(0);
    }
    for (int parent : {kCompetitionChampionship, kCompetitionOlympic}) {
        PlayAndSave(parent, true);
        g_ParentFiles[parent] = ReadFile(parent);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int kind = data[0] % kCompetitionKindCount;
    const int parent = ParentOf(kind);
    const GameOptions options = g_GameOptions;
    ByteWriter file;
    file.Bytes(data + 1, size - 1);
    if (!WriteSaveFile(kind, kWomenCategory, file)) return 0;
    if (parent != kind) {
        ByteWriter main;
        main.bytes = g_ParentFiles[parent];
        if (!WriteSaveFile(parent, kWomenCategory, main)) return 0;
    }
    CompetitionManager manager;
    manager.SetKind(parent);
    if (manager.Load()) {
        for (int step = 0; step < 40; ++step) {
            const PlayNextResult result = manager.PlayNext();
            if (result == kPlayNextOver) break;
            if (result == kPlayNextHumanMatch) manager.Forfeit();
        }
        manager.Save();
    }
    manager.End();
    g_GameOptions = options;
    return 0;
}
