// matchsim: plays seeded computer-against-computer matches with no window and prints
// what they were made of. Usage:
//   matchsim DATADIR [--seed N] [--matches N] [--level 0..4] [--sets 1|3] [--start 0|5|10|15]
// MATCHSIM_DIAG=1 adds a line per serve fault, landing and block jump and what became of
// the attacks; MATCHSIM_TRACE=N prints the referee, teams, ball and athletes every N steps.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ProcessExit.h"
#include "sim/match/HeadlessMatch.h"

namespace {

const char* const kReasonNames[kPointReasonCount] = {
    "fault", "right court", "left court", "ace left", "ace right", "ball out",
    "four touches", "serve zone", "serve time", "double touch", "under net", "antenna",
    "third touch on own side",
};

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
    total.attacks += r.attacks;
    total.blocks += r.blocks;
    total.lateStrokes += r.lateStrokes;
    total.steps += r.steps;
    total.cpuSeconds += r.cpuSeconds;
}

double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

void Print(const char* title, const HeadlessMatchReport& r)
{
    std::printf("%s\n", title);
    std::printf("  points %d:", r.points);
    for (int i = 0; i < kPointReasonCount; ++i)
        if (r.pointsByReason[i])
            std::printf(" %s %d (%.0f%%)", kReasonNames[i], r.pointsByReason[i], Percent(r.pointsByReason[i], r.points));
    std::printf("\n  touches per rally %.2f, rallies with two attacks or more %.1f%%\n",
                r.points ? static_cast<double>(r.rallyTouches) / r.points : 0.0,
                Percent(r.ralliesWithTwoAttacks, r.points));
    std::printf("  serves %d, faults %d (%.1f%%), in %d, received %d (%.1f%%)\n", r.serves, r.serveFaults,
                Percent(r.serveFaults, r.serves), r.servesIn, r.receptions, Percent(r.receptions, r.servesIn));
    std::printf("  attacks %d, blocks %d, late strokes %d\n", r.attacks, r.blocks, r.lateStrokes);
    std::printf("  steps %lld, processor time %.3f s\n", static_cast<long long>(r.steps), r.cpuSeconds);
}

}  // namespace

int main(int argc, char** argv)
{
    SetProcessName("matchsim");
    if (argc < 2) {
        std::fprintf(stderr, "usage: matchsim DATADIR [--seed N] [--matches N] [--level L] [--sets 1|3] [--start P]\n");
        return 2;
    }
    HeadlessMatchConfig config;
    int matches = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--seed"))
            config.seed = static_cast<uint32_t>(value);
        else if (!std::strcmp(argv[i], "--matches"))
            matches = value > 0 ? value : 1;
        else if (!std::strcmp(argv[i], "--level"))
            config.level = value;
        else if (!std::strcmp(argv[i], "--sets"))
            config.sets = value;
        else if (!std::strcmp(argv[i], "--start"))
            config.startPoint = value;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "matchsim: no data set at %s\n", argv[1]);
        return 2;
    }
    HeadlessMatchReport total;
    int finished = 0, failed = 0;
    const uint32_t firstSeed = config.seed;
    for (int m = 0; m < matches; ++m) {
        config.seed = firstSeed + static_cast<uint32_t>(m);
        HeadlessMatchReport r;
        if (!PlayHeadlessMatch(config, r)) {
            std::fprintf(stderr, "matchsim: the data set lacks the teams\n");
            return 2;
        }
        char title[160];
        std::snprintf(title, sizeof title, "match %d (seed %u): %s, sets %d:%d [%d:%d %d:%d %d:%d]%s%s", m + 1,
                      config.seed, r.finished ? "finished" : "UNFINISHED", r.setsWon[0], r.setsWon[1],
                      r.setScores[0][0], r.setScores[0][1], r.setScores[1][0], r.setScores[1][1], r.setScores[2][0],
                      r.setScores[2][1], r.failure.empty() ? "" : ", RULES: ", r.failure.c_str());
        Print(title, r);
        finished += r.finished ? 1 : 0;
        failed += r.failure.empty() ? 0 : 1;
        Add(total, r);
    }
    char title[120];
    std::snprintf(title, sizeof title, "total: %d matches, %d finished, %d broke a rule", matches, finished, failed);
    Print(title, total);
    return failed == 0 && finished == matches ? 0 : 1;
}
