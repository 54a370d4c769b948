// matchsim: plays seeded computer-against-computer matches with no window and prints
// what they were made of. Usage:
//   matchsim DATADIR [--seed N] [--matches N] [--level 0..4] [--sets 1|3] [--start 0|5|10|15]
//                    [--rallies FILE] [--quiet]
// --rallies writes one CSV line a rally; --quiet prints the total only.
// MATCHSIM_DIAG=1 adds a line per serve fault, landing and block jump and what became of
// the attacks; MATCHSIM_TRACE=N prints the referee, teams, ball and athletes every N steps.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ProcessExit.h"
#include "sim/match/HeadlessMatch.h"

namespace {

// Indexed by a rally's point reason, so the order must follow that enumeration. A reason added
// there without a name here would leave a null pointer at the end. Names go into the CSV unquoted,
// so they must hold no comma.
const char* const kReasonNames[kPointReasonCount] = {
    "fault",
    "right court",
    "left court",
    "ace left",
    "ace right",
    "ball out",
    "four touches",
    "serve zone",
    "serve time",
    "double touch",
    "under net",
    "antenna",
    "third touch on own side",
};

const char kUsage[] =
    "usage: matchsim DATADIR [--seed N] [--matches N] [--level 0..4] [--sets 1|3] [--start 0|5|10|15]\n"
    "                        [--rallies FILE] [--quiet]\n";

// The config is handed to each match in turn, with main rewriting its seed. Both paths point into
// argv and are not copied.
struct Options {
    const char* dataDir = nullptr;
    HeadlessMatchConfig config;
    int matches = 1;
    const char* ralliesPath = nullptr;
    bool quiet = false;
};

// A whole decimal number within [low, high], or false.
bool ParseNumber(const char* text, long low, long high, long& value)
{
    // A null text is how ParseOptions passes on an option without a value, so it has to be refused
    // here.
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    // Written even when the number is then refused, so callers read into a temporary and copy it
    // only on success.
    value = std::strtol(text, &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// Reads the data folder and then the options in any order; a later repeat of an option overrides
// the earlier one. Options that are not given keep the defaults of the match configuration.
bool ParseOptions(int argc, char** argv, Options& o)
{
    if (argc < 2 || argv[1][0] == '-') return false;
    o.dataDir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const char* name = argv[i];
        if (!std::strcmp(name, "--quiet")) {
            o.quiet = true;
            continue;
        }
        // Null when the name is the last argument. The index moves past the value here, so the
        // loop goes on with the next name.
        const char* text = i + 1 < argc ? argv[++i] : nullptr;
        long v = 0;
        if (!std::strcmp(name, "--rallies")) {
            if (!text || !*text) return false;
            o.ralliesPath = text;
        } else if (!std::strcmp(name, "--seed")) {
            if (!ParseNumber(text, 0, 4294967295L, v)) return false;
            o.config.seed = static_cast<uint32_t>(v);
        } else if (!std::strcmp(name, "--matches")) {
            if (!ParseNumber(text, 1, 100000, v)) return false;
            o.matches = static_cast<int>(v);
        } else if (!std::strcmp(name, "--level")) {
            if (!ParseNumber(text, 0, 4, v)) return false;
            o.config.level = static_cast<int>(v);
        } else if (!std::strcmp(name, "--sets")) {
            // Only 1 and 3 remain once 2 is taken out of the range.
            if (!ParseNumber(text, 1, 3, v) || v == 2) return false;
            o.config.sets = static_cast<int>(v);
        } else if (!std::strcmp(name, "--start")) {
            if (!ParseNumber(text, 0, 15, v) || v % 5 != 0) return false;
            o.config.startPoint = static_cast<int>(v);
        } else {
            return false;
        }
    }
    return true;
}

// Figures of the sets over every match.
struct SetTotals {
    // Sets in which a point was scored, and the sum of their winning margins; dividing the two
    // gives the mean margin.
    int sets = 0;
    int margins = 0;
};

// Sums the counters that Print shows. A counter added to the report must be added here too, or the
// total would leave it at its initial value. Set scores, the finished flag and the failure text
// are not summed; main and AddSets account for them.
void Add(HeadlessMatchReport& total, const HeadlessMatchReport& r)
{
    total.points += r.points;
    for (int i = 0; i < kPointReasonCount; ++i)
        total.pointsByReason[i] += r.pointsByReason[i];
    total.rallyTouches += r.rallyTouches;
    total.ralliesWithTwoAttacks += r.ralliesWithTwoAttacks;
    total.serves += r.serves;
    total.serveFaults += r.serveFaults;
    total.servesIn += r.servesIn;
    total.receptions += r.receptions;
    total.aces += r.aces;
    total.attacks += r.attacks;
    total.kills += r.kills;
    total.attacksIntoNet += r.attacksIntoNet;
    total.attackErrors += r.attackErrors;
    total.sideOutAttacks += r.sideOutAttacks;
    total.sideOutKills += r.sideOutKills;
    total.blocks += r.blocks;
    total.blocksOntoTape += r.blocksOntoTape;
    total.digs += r.digs;
    total.counterAttackRallies += r.counterAttackRallies;
    total.breakPoints += r.breakPoints;
    total.lateStrokes += r.lateStrokes;
    total.steps += r.steps;
    total.cpuSeconds += r.cpuSeconds;
}

void AddSets(SetTotals& sets, const HeadlessMatchReport& r)
{
    // Stops at 3 even if more sets were reported, because three set scores are kept.
    for (int s = 0; s < r.setsPlayed && s < 3; ++s) {
        const int a = r.setScores[s][0], b = r.setScores[s][1];
        // A set still at 0-0 is left out, as it would pull the mean margin down.
        if (a + b == 0) continue;
        ++sets.sets;
        // The absolute difference: 21-18 and 18-21 both add 3.
        sets.margins += a > b ? a - b : b - a;
    }
}

// An empty base gives 0 instead of a division by zero, so a match without blocks, say, still
// prints. Percent(3, 12) is 25.
double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }
double Ratio(double part, int whole) { return whole > 0 ? part / whole : 0.0; }

// Prints one match or the grand total, which have the same form. The points stand for the number
// of rallies wherever a figure is given per rally. The sets come separately because the report
// does not sum them.
void Print(const char* title, const HeadlessMatchReport& r, const SetTotals& sets)
{
    std::printf("%s\n", title);
    std::printf("  points %d:", r.points);
    for (int i = 0; i < kPointReasonCount; ++i)
        if (r.pointsByReason[i])
            std::printf(" %s %d (%.0f%%)", kReasonNames[i], r.pointsByReason[i], Percent(r.pointsByReason[i], r.points));
    std::printf("\n  serves %d: aces %d (%.1f%%), faults %d (%.1f%%), in %d\n", r.serves, r.aces,
                Percent(r.aces, r.serves), r.serveFaults, Percent(r.serveFaults, r.serves), r.servesIn);
    std::printf("  receptions %d (%.1f%% of serves, %.1f%% of serves in)\n", r.receptions,
                Percent(r.receptions, r.serves), Percent(r.receptions, r.servesIn));
    std::printf("  side-out attacks %d (%.1f%% of receptions), their kills %d (%.1f%%)\n", r.sideOutAttacks,
                Percent(r.sideOutAttacks, r.receptions), r.sideOutKills, Percent(r.sideOutKills, r.sideOutAttacks));
    std::printf("  attacks %d, kills %d (%.1f%%), into the net %d (%.1f%% of rallies), blocks %d, digs %d\n", r.attacks,
                r.kills, Percent(r.kills, r.attacks), r.attacksIntoNet, Percent(r.attacksIntoNet, r.points), r.blocks,
                r.digs);
    std::printf("  attack errors (out, into the net or blocked down) %d (%.1f%% of attacks)\n", r.attackErrors,
                Percent(r.attackErrors, r.attacks));
    std::printf("  blocked balls onto the tape %d (%.1f%% of blocks)\n", r.blocksOntoTape,
                Percent(r.blocksOntoTape, r.blocks));
    std::printf("  rallies with a counter-attack %d (%.1f%%), with two attacks or more %.1f%%\n",
                r.counterAttackRallies, Percent(r.counterAttackRallies, r.points),
                Percent(r.ralliesWithTwoAttacks, r.points));
    std::printf("  actions per rally %.2f, break points %d (%.1f%%)\n", Ratio(r.rallyTouches, r.points), r.breakPoints,
                Percent(r.breakPoints, r.points));
    std::printf("  sets %d, rallies per set %.1f, mean margin %.2f\n", sets.sets, Ratio(r.points, sets.sets),
                Ratio(sets.margins, sets.sets));
    std::printf("  late strokes %d, steps %lld, processor time %.3f s\n", r.lateStrokes,
                static_cast<long long>(r.steps), r.cpuSeconds);
}

// Writes one line in the column order of the header that main prints; the two must change
// together. The set is numbered from 1 here. All touches share one column, parted by spaces and
// each written as team/athlete/kind, and a rally without touches leaves that column empty.
void WriteRally(std::FILE* out, const RallyRecord& rally)
{
    std::fprintf(out, "%d,%d,%d-%d,%d,", rally.match, rally.set + 1, rally.scoreBefore[0], rally.scoreBefore[1],
                 rally.server);
    for (size_t i = 0; i < rally.touches.size(); ++i) {
        const RallyTouch& t = rally.touches[i];
        std::fprintf(out, "%s%d/%d/%s", i ? " " : "", t.team, t.athlete, TouchKindName(t.kind));
    }
    // A reason outside the table prints as "?" instead of reading past its end.
    const char* reason = rally.reason >= 0 && rally.reason < kPointReasonCount ? kReasonNames[rally.reason] : "?";
    std::fprintf(out, ",%s,%d,%lld\n", reason, rally.winner, static_cast<long long>(rally.steps));
}

}  // namespace

int main(int argc, char** argv)
{
    SetProcessName("matchsim");
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::FILE* rallies = nullptr;
    if (o.ralliesPath) {
        // Opened before the change to the data folder, so a relative path means the folder the
        // tool was started from.
        rallies = std::fopen(o.ralliesPath, "w");
        if (!rallies) {
            std::fprintf(stderr, "matchsim: cannot write %s\n", o.ralliesPath);
            return 2;
        }
        std::fputs("match,set,score,server,touches,reason,winner,steps\n", rallies);
    }
    if (chdir(o.dataDir) != 0) {
        std::fprintf(stderr, "matchsim: no data set at %s\n", o.dataDir);
        return 2;
    }
    HeadlessMatchConfig& config = o.config;
    HeadlessMatchReport total;
    SetTotals totalSets;
    int finished = 0, failed = 0, match = 0;
    // Without --rallies the callback stays unset and no record is written.
    if (rallies)
        config.onRally = [&](const RallyRecord& r) {
            // The record arrives const, so a copy takes the match number. That number is captured
            // by reference and thus follows the loop below.
            RallyRecord line = r;
            line.match = match;
            WriteRally(rallies, line);
        };
    // Kept apart because the loop overwrites the seed in the configuration. Adding m to that seed
    // instead would give 10, 11, 13 where 10, 11, 12 is meant.
    const uint32_t firstSeed = config.seed;
    for (int m = 0; m < o.matches; ++m) {
        match = m + 1;
        config.seed = firstSeed + static_cast<uint32_t>(m);
        // A fresh report for each match, so its counters start over and Add does not count earlier
        // matches twice.
        HeadlessMatchReport r;
        if (!PlayHeadlessMatch(config, r)) {
            std::fprintf(stderr, "matchsim: the data set lacks the teams\n");
            return 2;
        }
        // Counted for this match alone so that its own summary can be printed, then added to the
        // totals below.
        SetTotals sets;
        AddSets(sets, r);
        if (!o.quiet) {
            char title[160];
            std::snprintf(title, sizeof title, "match %d (seed %u): %s, sets %d:%d [%d:%d %d:%d %d:%d]%s%s", m + 1,
                          config.seed, r.finished ? "finished" : "UNFINISHED", r.setsWon[0], r.setsWon[1],
                          r.setScores[0][0], r.setScores[0][1], r.setScores[1][0], r.setScores[1][1], r.setScores[2][0],
                          r.setScores[2][1], r.failure.empty() ? "" : ", RULES: ", r.failure.c_str());
            Print(title, r, sets);
        } else if (!r.failure.empty() || !r.finished) {
            // Even with --quiet, a match that broke a rule or did not finish gets a line, with the
            // seed needed to play it again.
            std::printf("match %d (seed %u): %s%s%s\n", m + 1, config.seed, r.finished ? "finished" : "UNFINISHED",
                        r.failure.empty() ? "" : ", RULES: ", r.failure.c_str());
        }
        // Counted independently: a match can run to its end and still have broken a rule, and then
        // it is in both numbers.
        finished += r.finished ? 1 : 0;
        failed += r.failure.empty() ? 0 : 1;
        Add(total, r);
        totalSets.sets += sets.sets;
        totalSets.margins += sets.margins;
    }
    // Output is buffered, so a full disk may show up only on closing; the result is checked so
    // that a cut file is not taken for a whole one.
    if (rallies && std::fclose(rallies) != 0) {
        std::fprintf(stderr, "matchsim: writing %s failed\n", o.ralliesPath);
        return 2;
    }
    char title[160];
    // Names the first seed, since the configuration now holds the last one.
    std::snprintf(title, sizeof title, "total at level %d: %d matches from seed %u, %d finished, %d broke a rule",
                  config.level, o.matches, firstSeed, finished, failed);
    Print(title, total, totalSets);
    // Success needs every match finished and no rule broken. Status 1 reports bad matches, while 2
    // is kept for arguments, files and data that stopped the tool.
    return failed == 0 && finished == o.matches ? 0 : 1;
}
