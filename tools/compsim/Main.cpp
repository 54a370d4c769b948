// compsim: plays competitions of one kind with computer teams only, from the entry
// to the cup, saving after every step and resuming the save in a new manager, which
// must hold the same competition; then plays on with the resumed one. Usage:
//   compsim DATADIR --kind 0|1|2|4|5 [--seed N] [--runs N] [--sets 1|3] [--start 0|5|10|15] [--quiet]
// The options are the installed ones (one set from 0) unless --sets and --start say.
// It prints each run's winner, days, games and standings, and a summary; the exit
// status is 0 only when every run ended with one winner and every save reloaded.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "competition/CompetitionManager.h"
#include "competition/CompetitionSnapshot.h"
#include "competition/kinds/OlympicFinalTournament.h"
#include "competition/kinds/OlympicTournament.h"
#include "competition/records/Tournament.h"
#include "competition/standings/ItalianResultRecord.h"
#include "competition/standings/OlympicResultRecord.h"
#include "competition/standings/Standings.h"
#include "platform/ProcessExit.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"

namespace {

// Bounds a competition that never ends. Running out of steps leaves the result short of
// kPlayNextOver, and PlayRun then reports the run as having no winner.
constexpr int kMaxSteps = 100000;

// The -1 values mark what the command line did not set. For sets and start that keeps the
// installed option; for kind it makes ParseOptions fail.
struct Options {
    const char* dataDir = nullptr;
    int kind = -1;
    long seed = 1;
    long runs = 1;
    long sets = -1;
    long start = -1;
    bool quiet = false;
};

void Usage()
{
    std::fprintf(
        stderr,
        "usage: compsim DATADIR --kind 0|1|2|4|5 [--seed N] [--runs 1..100000] [--sets 1|3] [--start 0|5|10|15] "
        "[--quiet]\n"
        "  kinds: 0 knockout, 1 championship, 2 play-off, 4 Olympic tournament, 5 Olympic final\n");
}

// Accepts a decimal number only if the text is used up to its end, so "12x" and an empty string
// fail. The output is written on success alone and keeps its old value otherwise.
bool ParseNumber(const char* text, long low, long high, long& out)
{
    if (!text || !*text) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno || *end || value < low || value > high) return false;
    out = value;
    return true;
}

// The data folder must come first and may not start with a dash, which also catches a forgotten
// folder. A false return makes main print the usage and exit with 2.
bool ParseOptions(int argc, char** argv, Options& options)
{
    if (argc < 2 || argv[1][0] == '-') return false;
    options.dataDir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const char* name = argv[i];
        long value = 0;
        if (!std::strcmp(name, "--quiet")) {
            options.quiet = true;
            continue;
        }
        // Apart from --quiet, each option takes the next argument as its value, so a name at the
        // end of the line is refused.
        if (i + 1 >= argc) return false;
        const char* text = argv[++i];
        if (!std::strcmp(name, "--kind")) {
            // The range check comes first, then IsStandAloneKind narrows the numbers further.
            if (!ParseNumber(text, 0, 5, value) || !IsStandAloneKind(static_cast<int>(value))) return false;
            options.kind = static_cast<int>(value);
        } else if (!std::strcmp(name, "--seed")) {
            if (!ParseNumber(text, 0, UINT32_MAX, value)) return false;
            options.seed = value;
        } else if (!std::strcmp(name, "--runs")) {
            if (!ParseNumber(text, 1, 100000, value)) return false;
            options.runs = value;
        } else if (!std::strcmp(name, "--sets")) {
            // The range lets 2 through, so it is refused separately, leaving 1 and 3.
            if (!ParseNumber(text, 1, 3, value) || value == 2) return false;
            options.sets = value;
        } else if (!std::strcmp(name, "--start")) {
            if (!ParseNumber(text, 0, 15, value) || value % 5) return false;
            options.start = value;
        } else {
            return false;
        }
    }
    // The kind is the one option that must be given.
    return options.kind >= 0;
}

// Teams entered for a kind: 8 for the three listed, 12 for the championship and the Olympic
// tournament. main compares this with the data set before PlayRun draws that many teams.
uint8_t EntryCount(int kind)
{
    switch (kind) {
    case kCompetitionKnockout:
    case kCompetitionPlayOff:
    case kCompetitionOlympicFinal: return 8;
    default: return 12;
    }
}

// Gives "?" for a missing team or a number beyond the list, so the printing code need not check
// for either. The names come from the women's list, the same category PlayRun draws from.
const char* TeamName(const MatchTeam* team)
{
    if (!team || team->GetTeam() >= g_TeamCounts[kWomenCategory]) return "?";
    return g_TeamNames[kWomenCategory][team->GetTeam()];
}

void PrintTable(const char* label, Standings& table)
{
    // Entries are read by rank, so the table must be sorted first; this reorders the caller's
    // table.
    table.Sort();
    std::printf("  %s\n", label);
    for (uint8_t rank = 0; rank < table.GetCount(); ++rank) {
        const ResultRecord* record = table.GetEntry(rank);
        std::printf("    %2d %-12s won %2d lost %2d sets %2d-%-2d quotient %6.2f", rank + 1, TeamName(record->team),
                    record->GetMatchesWon(), record->GetMatchesLost(), record->GetSetsWon(), record->GetSetsLost(),
                    record->GetSetQuotient());
        // The extra column depends on the record's own type: league records add their points,
        // Olympic ones points for and against. A record of neither type ends after the shared
        // columns.
        if (auto* italian = dynamic_cast<const ItalianResultRecord*>(record))
            std::printf(" points %2d", italian->GetPoints());
        if (auto* olympic = dynamic_cast<const OlympicResultRecord*>(record))
            std::printf(" points %4d-%-4d", olympic->GetPointsFor(), olympic->GetPointsAgainst());
        std::printf("\n");
    }
}

void PrintPlaces(OlympicFinalTournament& final)
{
    // Day 2: 7th place, 5th place, 3rd place and the final.
    Day* last = final.GetDay(2);
    std::printf("  places:");
    int place = 1;
    // Walks the day backwards from the final. Match 3 gives places 1 and 2, match 2 gives 3 and 4,
    // and so on to match 0 with 7 and 8, which ends the line. It needs decided matches, since it
    // asks each for its winner and loser.
    for (int m = 3; m >= 0; --m) {
        const Match* match = last->GetMatch(static_cast<uint8_t>(m));
        std::printf(" %d %s, %d %s%s", place, TeamName(match->GetWinner()), place + 1, TeamName(match->GetLoser()),
                    m ? "," : "\n");
        place += 2;
    }
}

// Prints what suits the kind once the competition is over. The kind also decides the casts, so it
// must agree with the tournament's real type.
void PrintStandings(CompetitionManager& manager)
{
    Tournament& tournament = *manager.GetTournament();
    if (manager.kind == kCompetitionChampionship) PrintTable("league", *manager.GetStandings(0));
    if (manager.kind == kCompetitionOlympic) {
        PrintTable("pool A", *manager.GetStandings(0));
        PrintTable("pool B", *manager.GetStandings(1));
        PrintPlaces(static_cast<OlympicTournament&>(tournament).GetFinal());
    }
    if (manager.kind == kCompetitionOlympicFinal) PrintPlaces(static_cast<OlympicFinalTournament&>(tournament));
    if (manager.kind == kCompetitionKnockout || manager.kind == kCompetitionPlayOff ||
        manager.kind == kCompetitionChampionship) {
        // In these kinds the deciding match is read as the first match of the current day, which
        // is the last day once play has ended.
        Day* final = tournament.GetCurrentDay();
        const Match* match = final ? final->GetMatch(0) : nullptr;
        if (match) {
            std::printf("  final: %s - %s", TeamName(match->GetFirstTeam()), TeamName(match->GetSecondTeam()));
            // The play-off and the championship settle their final over a series, so the wins are
            // shown; a knockout final is one match, so its sets are.
            if (manager.kind != kCompetitionKnockout)
                std::printf(" series %d-%d", manager.GetSeriesWins(2, 0, 0), manager.GetSeriesWins(2, 0, 1));
            else
                std::printf(" sets %d-%d", match->GetSetsWonA(), match->GetSetsWonB());
            std::printf("\n");
        }
    }
}

// Sums over all runs. PlayRun adds finished, games, days and wins only when a run ends properly,
// so the averages divide by finished and not by the runs asked for. main counts the failures.
struct Totals {
    long finished = 0;
    long reloads = 0;
    long mismatches = 0;
    long failures = 0;
    long games = 0;
    long days = 0;
    int wins[256] = {};
};

// One competition from the entry to the cup. False when it broke down.
bool PlayRun(const Options& options, uint32_t seed, Totals& totals)
{
    // Seeding before the draw makes the entry repeatable, so a run can be played again from the
    // seed it prints.
    SeedRandom(seed);
    g_MatchSetup.category = kWomenCategory;
    const uint8_t count = EntryCount(options.kind);
    uint8_t pool[256], teams[256], controllers[256];
    const uint8_t available = g_TeamCounts[kWomenCategory];
    for (uint8_t i = 0; i < available; ++i) pool[i] = i;
    // Draws distinct teams by a partial shuffle: each step swaps a random entry from the rest of
    // the pool into place i. With 20 teams, the first pick comes from 0 to 19 and the second from
    // 1 to 19. It needs at least count teams, or the modulus would reach zero.
    for (uint8_t i = 0; i < count; ++i) {
        const int pick = i + NextRandom() % (available - i);
        std::swap(pool[i], pool[pick]);
        teams[i] = pool[i];
        // No entry gets a controller, so the computer plays them all; a human match later on
        // counts as a failure.
        controllers[i] = kNoController;
    }
    auto manager = std::make_unique<CompetitionManager>();
    manager->LoadLevelConfig();
    manager->SetKind(options.kind);
    if (!manager->Create(teams, controllers, 0, count)) {
        std::printf("run seed %u: the competition could not be made\n", seed);
        return false;
    }
    // A day is told apart by its record, its number and the phase (the return leg
    // reuses the first leg's records; a final phase counts its own days).
    int days = 1, lastDay = manager->GetDayNumber();
    bool lastPhase = manager->IsFinalPhase();
    const Day* lastRecord = manager->GetCurrentDay();
    PlayNextResult result = kPlayNextNothing;
    int steps = 0;
    for (; steps < kMaxSteps; ++steps) {
        result = manager->PlayNext();
        if (result == kPlayNextHumanMatch) {
            std::printf("run seed %u: a human match among computer teams\n", seed);
            return false;
        }
        // Leaves before saving, so the manager in hand is the one resumed from the last step's
        // save.
        if (result == kPlayNextOver) break;
        if (manager->GetDayNumber() != lastDay || manager->IsFinalPhase() != lastPhase ||
            manager->GetCurrentDay() != lastRecord) {
            ++days;
            lastDay = manager->GetDayNumber();
            lastPhase = manager->IsFinalPhase();
        }
        lastRecord = manager->GetCurrentDay();
        if (!manager->Save()) {
            std::printf("run seed %u: step %d could not be saved\n", seed, steps);
            return false;
        }
        // The new manager is prepared in the same order as the first, level configuration and then
        // kind, but it loads the save where the first created its teams.
        auto resumed = std::make_unique<CompetitionManager>();
        resumed->LoadLevelConfig();
        resumed->SetKind(options.kind);
        if (!resumed->Load()) {
            std::printf("run seed %u: the save of step %d was refused\n", seed, steps);
            return false;
        }
        // Counted before the comparison, so a save that loads but differs is in both reloads and
        // mismatches.
        ++totals.reloads;
        // The whole competitions are compared as text, and on a difference both texts are printed
        // so the differing part can be found.
        const std::string held = DescribeCompetition(*manager->GetTournament());
        const std::string reloaded = DescribeCompetition(*resumed->GetTournament());
        if (held != reloaded) {
            ++totals.mismatches;
            std::printf("run seed %u: step %d reloads differently\n--- held\n%s--- reloaded\n%s", seed, steps,
                        held.c_str(), reloaded.c_str());
            return false;
        }
        if (manager->IsFinished() != resumed->IsFinished()) {
            std::printf("run seed %u: step %d reloads with another end\n", seed, steps);
            return false;
        }
        // The resumed options are the saved ones, the same as the player's here.
        resumed->saveLoaded = false;
        // Play goes on with the reloaded copy and the old manager is destroyed, so anything a save
        // loses would also show in later steps.
        manager = std::move(resumed);
        // The resumed manager has its own day records. Without taking the pointer anew, the next
        // step would compare with a record of the destroyed manager.
        lastRecord = manager->GetCurrentDay();
    }
    MatchTeam* winner = CompetitionWinner(*manager->GetTournament());
    // All three are needed: the loop may have stopped at the step limit, and the manager's own end
    // and the winner must agree with the last result.
    if (result != kPlayNextOver || !manager->IsFinished() || !winner) {
        std::printf("run seed %u: no winner after %d steps\n", seed, steps);
        return false;
    }
    const int games = CountGamesPlayed(*manager->GetTournament());
    ++totals.finished;
    totals.games += games;
    totals.days += days;
    ++totals.wins[winner->GetTeam()];
    if (!options.quiet) {
        std::printf("run seed %u: winner %s, days %d, games %d, steps %d\n", seed, TeamName(winner), days, games,
                    steps);
        PrintStandings(*manager);
    }
    // Removes the save so the next run does not find it. Runs that fail return earlier and leave
    // theirs for main to delete with the folder.
    manager->DeleteSave();
    manager->End();
    return true;
}

// A scratch folder that sees the data set's teams and tuning, so the saves go there.
std::string EnterScratch(const std::string& data)
{
    // mkdtemp replaces the X letters in place, so this must be a writable array and not a pointer
    // to a literal.
    char pattern[] = "/tmp/compsim-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const std::string folder = pattern;
    // The links need an absolute data path, because a relative one would be resolved from the
    // scratch folder. The error is not looked at, so a name that cannot be linked does not stop
    // the tool here.
    for (const char* name : {"Team", "levelOpt.ini", "timeval.ini"}) {
        std::error_code error;
        std::filesystem::create_symlink(data + "/" + name, folder + "/" + name, error);
    }
    // From here on relative paths, the saves among them, resolve inside the scratch folder. An
    // empty string tells main that it could not be entered.
    return chdir(folder.c_str()) == 0 ? folder : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    SetProcessName("compsim");
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    std::error_code error;
    // Made absolute before the directory changes, since both chdir and the later links use it.
    const std::string data = std::filesystem::absolute(options.dataDir, error).string();
    if (chdir(data.c_str()) != 0) {
        std::fprintf(stderr, "compsim: no data set at %s\n", options.dataDir);
        return 2;
    }
    // Must run while the data folder is the current one. The scratch folder links the teams but no
    // arenas, so the lists could not be built from there.
    BuildArenaAndTeamLists(ReadTeamTitle);
    g_GameOptions = InstalledGameOptions();
    g_GameOptions.pitch = g_ArenaCount;
    // Sets are tested against 0 and the start against -1, because a start at 0 points is a valid
    // choice.
    if (options.sets > 0) g_GameOptions.numset = static_cast<uint8_t>(options.sets);
    if (options.start >= 0) g_GameOptions.startpoint = static_cast<uint8_t>(options.start);
    if (g_TeamCounts[kWomenCategory] < EntryCount(options.kind)) {
        std::fprintf(stderr, "compsim: the data set has too few teams\n");
        return 2;
    }
    const std::string scratch = EnterScratch(data);
    if (scratch.empty()) {
        std::fprintf(stderr, "compsim: no scratch folder\n");
        return 2;
    }
    Totals totals;
    // Runs use consecutive seeds: --seed 5 --runs 3 plays 5, 6 and 7. Beyond the 32-bit range the
    // cast wraps to 0.
    for (long run = 0; run < options.runs; ++run)
        if (!PlayRun(options, static_cast<uint32_t>(options.seed + run), totals)) ++totals.failures;
    // Removes the links themselves and not what they point to, so the data set is untouched.
    std::filesystem::remove_all(scratch, error);

    std::printf(
        "total: kind %d, %ld runs, %ld finished with one winner, %ld failed; %ld saves reloaded, %ld "
        "differed; %.1f days and %.1f games a run\n",
        options.kind, options.runs, totals.finished, totals.failures, totals.reloads, totals.mismatches,
        totals.finished ? static_cast<double>(totals.days) / totals.finished : 0.0,
        totals.finished ? static_cast<double>(totals.games) / totals.finished : 0.0);
    std::printf("cups:");
    for (uint8_t team = 0; team < g_TeamCounts[kWomenCategory]; ++team)
        if (totals.wins[team]) std::printf(" %s %d", g_TeamNames[kWomenCategory][team], totals.wins[team]);
    std::printf("\n");
    FreeArenaAndTeamLists();
    // Zero needs every run finished; a mismatch needs no test of its own, as it already makes
    // PlayRun fail.
    return totals.failures == 0 && totals.finished == options.runs ? 0 : 1;
}
