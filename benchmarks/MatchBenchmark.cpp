// Processor time of one full three-set computer-against-computer match, played headless
// from a generated data set. Build the data and run it with:
//   build/mkdata /tmp/dunaveer-data
//   build/MatchBenchmark /tmp/dunaveer-data [--benchmark_repetitions=N] [other Google Benchmark flags]
// Every iteration plays the same seeded match, so the figures compare across builds; the
// "steps" counter shows the match was the same one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "platform/ProcessExit.h"
#include "sim/match/HeadlessMatch.h"

namespace {

void FullMatch(benchmark::State& state, int level)
{
    HeadlessMatchConfig config;
    config.seed = 1;
    config.level = level;
    config.sets = 3;
    int64_t steps = 0;
    for (auto _ : state) {
        HeadlessMatchReport report;
        if (!PlayHeadlessMatch(config, report) || !report.finished) {
            state.SkipWithError("the match did not finish (is the data set complete?)");
            return;
        }
        steps = report.steps;
    }
    state.counters["steps"] = static_cast<double>(steps);
}

}  // namespace

BENCHMARK_CAPTURE(FullMatch, level2, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FullMatch, level4, 4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    SetProcessName("MatchBenchmark");
    benchmark::Initialize(&argc, argv);
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: MatchBenchmark DATADIR [Google Benchmark flags]\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "MatchBenchmark: no data set at %s\n", argv[1]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
